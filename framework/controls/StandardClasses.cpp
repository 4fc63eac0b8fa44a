#include "framework/controls/StandardClasses.h"

#include "framework/controls/TGroupBox.h"
#include "framework/controls/TImage.h"
#include "framework/controls/TLabel.h"
#include "framework/forms/TCustomForm.h"

namespace fundara::framework {

void RegisterFrameworkClasses() {
    for (const TClass* type : {&TForm::StaticClass(), &TLabel::StaticClass(), &TGroupBox::StaticClass(),
                               &TPanel::StaticClass(), &TImage::StaticClass(), &TShape::StaticClass()})
        TClassRegistry::Instance().Register(*type);
}

} // namespace fundara::framework
