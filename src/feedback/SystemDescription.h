// The two short texts that describe the machine in feedback posts and exception reports: the system
// version ("10.4.9") and the processor ("G4"). Both are asked of the system afresh on every call; a failed
// query gives the empty text.
#pragma once

#include <QString>
#include <cstdint>

namespace SystemDescription {

// The system version text, or "" when the system gives no version.
QString GetSystem();
// The processor name, or "" when the system gives no processor code.
QString GetCPU();

// The version value written in hexadecimal with "." before its last two digits and before its last
// digit: 0x1049 gives "10.4.9". Values of fewer than three digits are read with leading zeros.
QString versionText(int32_t value);
// The processor name of a processor code; "unknown" for a code not in the table, never empty.
QString typeOfCPU(int32_t code);

}
