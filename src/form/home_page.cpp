/*
 * Opens the home page on a random draw of 1 to 100.
 */
#include "form/home_page.h"

#include <string>

namespace tessaline {

void OpenHomePageAtRandom(UserInteraction& ui) {
    // A fraction of 0.065 gives 6 + 1, so draw 7.
    const int draw = static_cast<int>(ui.randomFraction() * 100.0) + 1;
    if (draw == 7) {
        ui.openAddress(std::string(kHomePageAddress));
    }
}

}  // namespace tessaline
