#pragma once
// Opening a page in the player's web browser (the privacy policy). Only
// plain web addresses go out; the address reaches the browser as one
// argument, never through a shell.
#include <string>
#include <string_view>

namespace eng {

/// An absolute http or https address with a host, in printable ASCII without spaces.
bool isWebAddress(std::string_view url);

/// Opens the page in the system browser. Anything but a web address is
/// refused with a warning; a headless run only logs the address. False when
/// refused or the system cannot open it.
bool openWebPage(const std::string& url);

}  // namespace eng
