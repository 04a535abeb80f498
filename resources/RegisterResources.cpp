#include "resources/RegisterResources.h"

#include <string>

#include "platform/Resources.h"
#include "resources/Dialogs.h"
#include "resources/Icon.h"
#include "resources/Menus.h"
#include "resources/Picture.h"

namespace resources {

void RegisterAll() {
    for (platform::MenuResource& menu : AllMenus()) {
        platform::ResourceRegistry::AddMenu(std::move(menu));
    }
    for (platform::DialogResource& dialog : AllDialogs()) {
        platform::ResourceRegistry::AddDialog(std::move(dialog));
    }
    platform::ResourceRegistry::AddImage(std::string(kPictureName), MakePicture);
    platform::ResourceRegistry::AddImage(std::string(kIconName), MakeIcon);
}

}  // namespace resources
