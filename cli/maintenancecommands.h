#pragma once

#include <QStringList>

// Module maintenance from the command line, as the "Re-calibrate" and "Setup" pages and the
// remote-control panel do it. Each takes --port P [--address A].

// clock [--set "YYYY-MM-DD HH:MM:SS" | --pc]; without an option prints the module's date and time.
int runClock(const QStringList &args);
// counters [--hours H --minutes M] [--starts N] [--energy KWH]; without an option prints them.
int runCounters(const QStringList &args);
// calibration [--restore]: the three calibration values and readings.
int runCalibration(const QStringList &args);
// remote start|stop|test|auto|manual|mains|gens
int runRemote(const QStringList &args);
// module-password NNNN
int runModulePassword(const QStringList &args);
// module-language chinese|english
int runModuleLanguage(const QStringList &args);
