/*
 * Registers the framework's built-in component and form classes with the class registry, so that a
 * stored layout can name them. Each class's StaticClass descriptor is handed in turn to the single
 * registry reached through TClassRegistry::Instance.
 */
#include "framework/controls/StandardClasses.h"

#include "framework/controls/TButton.h"
#include "framework/controls/TCheckBox.h"
#include "framework/controls/TCustomEdit.h"
#include "framework/controls/TGroupBox.h"
#include "framework/controls/TImage.h"
#include "framework/controls/TLabel.h"
#include "framework/controls/TRadioButton.h"
#include "framework/controls/TSpeedButton.h"
#include "framework/forms/TApplicationEvents.h"
#include "framework/forms/TCustomForm.h"
#include "framework/forms/TTimer.h"
#include "framework/graphics/TImageList.h"
#include "framework/menus/TMainMenu.h"
#include "framework/menus/TPopupMenu.h"

namespace fundara::framework {

// The list is fixed, so another standard class becomes known to layouts only once its StaticClass
// is added here.
void RegisterFrameworkClasses() {
    for (const TClass* type :
         {&TForm::StaticClass(), &TLabel::StaticClass(), &TGroupBox::StaticClass(), &TPanel::StaticClass(),
          &TImage::StaticClass(), &TShape::StaticClass(), &TEdit::StaticClass(), &TButton::StaticClass(),
          &TBitBtn::StaticClass(), &TCheckBox::StaticClass(), &TRadioButton::StaticClass(),
          &TSpeedButton::StaticClass(), &TTimer::StaticClass(), &TApplicationEvents::StaticClass(),
          &TMenuItem::StaticClass(), &TPopupMenu::StaticClass(), &TMainMenu::StaticClass(),
          &TImageList::StaticClass()})
        TClassRegistry::Instance().Register(*type);
}

} // namespace fundara::framework
