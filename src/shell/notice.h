#pragma once

#include <QString>

namespace shell {

// The prompt shown on every click of ENTER, before the index screen.
QString resolutionNotice();

}  // namespace shell
