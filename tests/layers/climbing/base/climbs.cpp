// Never built: the fixture that the climbing check must catch, an include
// that leaves its layer's folder by a relative path.
#include "../form/main_form.h"
