// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// history units|configs|get|events|trail|rename|merge [--archive FILE]: what the archive kept.
int runHistory(const QStringList &args);
