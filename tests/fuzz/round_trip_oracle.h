// The load, save and load check run on raw bytes: by the fuzz target on
// generated inputs and by the storage tests on the inputs kept from it.
#pragma once

#include <QByteArrayView>

#include <string>

namespace aurelo::fuzz {

// Reads `input` as one or two data files, saves the data set, reads it again
// and saves it again. The data read the second time must equal the first
// (a NaN amount equals a NaN amount), with the same columns and cells kept
// beyond the records, and the second save must give the same bytes as the first. Returns what differed, or an
// empty text.
//
// The first byte picks the file, by its value minus '0' modulo 10: 0 to 8 are
// the base names in kDataFileBaseNames order, the rest of the input is that
// file; 9 reads the rest as a goals file and a net worth file separated by the
// first NUL byte, so that a net worth file may link its goals by id.
std::string roundTripProblem(QByteArrayView input);

} // namespace aurelo::fuzz
