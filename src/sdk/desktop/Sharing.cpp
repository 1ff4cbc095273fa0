/*
 * Records shares, opened addresses and copied text in the journal, and shows a sheet where a phone
 * would leave the game. Nothing is sent or opened; what reaches the real machine is the screenshot
 * file and the clipboard.
 */
#include "sdk/Sharing.h"

#include "engine/render/Renderer.h"
#include "sdk/Device.h"
#include "sdk/Permissions.h"
#include "sdk/desktop/PhoneSheet.h"

#include <SDL2/SDL.h>

namespace kv::sdk::Sharing {

void Share(const Item& item, const std::string& chooserTitle) {
    // Only the file name is kept, so the journal line does not depend on where the file lies.
    const std::string attachment = item.attachment.filename();
    Simulation::Journal().push_back(fmt::format("share {} {} {} {}", item.type, item.subject, item.text, attachment));
    const std::string body = fmt::format("{}\n{}", item.subject.empty() ? attachment : item.subject, item.text);
    PhoneSheet::Show({.title = chooserTitle, .picture = "icon_mail", .body = body});
}

std::filesystem::path SaveScreenshot(const std::string& fileName) {
    const std::filesystem::path file = Permissions::ExternalStorage() / fileName;
    Renderer::Screenshot().SavePng(file);
    return file;
}

// The address may come from a server, so it is only ever shown.
void OpenAddress(const std::string& address) {
    Simulation::Journal().push_back("open " + address);
    PhoneSheet::Show({.title = "Link",
                      .picture = "icon_globe",
                      .body = "The phone would open:\n" + address,
                      .leave = "Back to the game"});
}

void OpenStorePage() {
    // Going through OpenAddress gives the store page the same journal line and sheet as any link.
    OpenAddress("market://details?id=" + Device::PackageId());
}

void CopyToClipboard(const std::string& text) {
    Simulation::Journal().push_back("copy " + text);
    // SDL's clipboard needs its video subsystem, so a run without one only writes the journal
    // line.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_SetClipboardText(text.c_str());
}

} // namespace kv::sdk::Sharing
