/*
 * Drops trailing words from a product name until it is at most 40 characters; "Alpha Beta Gamma"
 * becomes "Alpha Beta".
 */
#include "form/application_title.h"

namespace tessaline {

std::string ApplicationTitleFor(std::string_view productName) {
    if (productName.find(' ') == std::string_view::npos) {
        return std::string(productName);
    }
    std::string_view title = productName;
    // The do-while removes at least one word, even from a short name.
    do {
        const auto blank = title.rfind(' ');
        if (blank == std::string_view::npos) {
            break;
        }
        title = title.substr(0, blank);
    } while (title.size() > 40);
    return std::string(title);
}

}  // namespace tessaline
