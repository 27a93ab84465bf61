#pragma once

#include "configwords.h"

// The codecs of the configuration words, each an encode and a decode function side by side.
namespace Codecs {

// Bars (scroll bars and spinners). A sender column on a row forces bit 15 on a write while the
// sender is a switch or none.
extern const WordCodec Bar;           // the value; a read outside the bar's range is refused
extern const WordCodec FlagBar;       // the value, bit 15 set while hide_Check(box) is off
extern const WordCodec StrippedBar;   // as FlagBar on a write; a read drops bit 15, no box
extern const WordCodec Offset;        // value + 80, with its box in bit 15 as FlagBar
extern const WordCodec LowByteOffset; // value + 80; a read takes the low byte only
extern const WordCodec NonZeroBar;    // as Bar; a read of 0 leaves the bar (modules before 2.5)

// Lists, boxes and texts.
extern const WordCodec Index;     // list index; no selection is stored as the first entry
extern const WordCodec LowIndex;  // list index, read from the low byte
extern const WordCodec IndexPair; // first list's index in bit 15, second list's in the low byte
extern const WordCodec Nibbles;   // one list index per nibble, the first list lowest
extern const WordCodec Bits;      // one box per bit of the low byte, the first box in bit 0
extern const WordCodec Switch;    // one box: on while the low byte is not 0
extern const WordCodec Check;     // one box as 0 or 1; any other value is refused
extern const WordCodec Choice;    // the selected option button; the button count for none
extern const WordCodec Text;      // a number box
extern const WordCodec FlagText;  // a number box, bit 15 set while hide_Check(box) is off
extern const WordCodec ClockTime; // "hh:mm" as hour * 100 + minute
extern const WordCodec TimeOfDay; // "hh:mm" as hour * 256 + minute, hours to 23
extern const WordCodec Duration;  // "hh:mm" as hour * 256 + minute, hours to 99
extern const WordCodec Digits;    // a telephone number, one digit per nibble over four words

// Values outside the editors.
extern const WordCodec CurvePoint; // the sender's curve table in the column of its choice
extern const WordCodec AxisPoint;  // the sender's curve axis
extern const WordCodec AlarmMask;  // SmsAlarmMask, one word each
extern const WordCodec DetailMask; // SmsDetailMask, one word each
extern const WordCodec Password;   // ModulePassword

// Words with a rule of their own.
extern const WordCodec ModuleAddress;        // word 0
extern const WordCodec Electrify;            // word 53
extern const WordCodec CrankDisconnectOnOil; // word 189
extern const WordCodec VoltageTransformer;   // words 198 and 199
extern const WordCodec SchedulerSwitches;    // word 200
extern const WordCodec ScheduleDay;          // word 201
extern const WordCodec Description;          // words 206 to 225

// Pressure curve points travel in tenths of the unit the curve table holds.
bool curveInTenths(Sender sender);

} // namespace Codecs
