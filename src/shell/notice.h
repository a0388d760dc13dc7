#pragma once

#include <QString>
#include <QStringList>

namespace shell {

// The prompt shown on every click of ENTER, before the index screen.
QString resolutionNotice();

// The prompt shown in place of a screen whose description is faulty: that it cannot be opened,
// then the faults for the teacher, one a line.
QString faultyScreenNotice(const QStringList& faults);

}  // namespace shell
