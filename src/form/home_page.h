#pragma once

#include <string_view>

#include "form/user_interaction.h"

namespace tessaline {

inline constexpr std::string_view kHomePageAddress = "https://tessaline.example/";

// On one start in a hundred, opens the home page without waiting for it.
void OpenHomePageAtRandom(UserInteraction& ui);

}  // namespace tessaline
