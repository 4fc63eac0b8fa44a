#pragma once

namespace fundara::framework {

// Makes the framework's controls known to the stored-layout reader by their class names.
void RegisterFrameworkClasses();

} // namespace fundara::framework
