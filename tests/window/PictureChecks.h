#pragma once
#include <string>
#include <vector>

#include "engine/ui/Rect.h"
#include "window/PngPicture.h"

namespace eng {
class GameObject;
}

// Checks of a picture the window drew against the widgets that were on screen when it drew it.
namespace picture_checks {

// Pixels clearly apart from the usual colour of the box: the letters of a text drawn there.
int Ink(const PngPicture& picture, eng::Rect box);
// Every text under the roots with letters in it shows them in the picture.
void ExpectTextsDrawn(const PngPicture& picture, const std::vector<eng::GameObject*>& roots, const std::string& what);

} // namespace picture_checks
