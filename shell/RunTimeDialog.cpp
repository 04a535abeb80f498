/*
 * Fills a dialog description from the caller's parts and, as a separate step, runs such a
 * description modally through the one Application instance.
 */
#include "shell/RunTimeDialog.h"

#include "platform/Application.h"

namespace shell {

// The strings and controls arrive by value and are moved into the result, so a variable the caller
// passes is copied and stays intact.
platform::DialogResource CentredDialog(std::string name, std::string caption, int width, int height,
                                       std::vector<platform::DialogControl> controls,
                                       int defaultButton) {
    platform::DialogResource dialog;
    dialog.name = std::move(name);
    dialog.caption = std::move(caption);
    dialog.centred = true;
    dialog.width = width;
    dialog.height = height;
    dialog.controls = std::move(controls);
    dialog.defaultButton = defaultButton;
    return dialog;
}

int RunDialog(platform::Window& owner, const platform::DialogResource& dialog,
              std::map<int, std::string>* editTexts) {
    return platform::Application::Instance().DialogBox(&owner, dialog, editTexts);
}

}  // namespace shell
