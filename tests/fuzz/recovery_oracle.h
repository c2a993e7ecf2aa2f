// The check of the start's recovery run on raw bytes: by the fuzz target on
// generated inputs and by the storage tests on the inputs kept from it.
#pragma once

#include <QByteArrayView>

#include <string>

namespace aurelo::fuzz {

// Builds a data folder from `input`, runs the recovery a start makes over it
// and checks that nothing outside the folder was touched (a folder beside it,
// reached by planted links), that the nine files hold either the old set or
// the new one (each file's temporary where there is one), that a data file
// that was a link still is one, and that the only new names in the folder are
// copies of an old file. Returns what went wrong, or an empty text.
//
// The input: two bytes say which of the nine data files exist ("old <name>"),
// two which have a temporary file ("new <name>"), one byte plants things
// (bit 0: the record is named for another set; 1: the record is a link out;
// 2: the net worth file's temporary is a link out; 3: the income file is a
// link to a file in a folder beside, whose temporary is there; 4: the
// record's temporary is a link out; 5: a copy's name is a link out). The
// rest is the commit record's text, with "@L" standing for the folder the
// income file may link to.
std::string recoveryProblem(QByteArrayView input);

} // namespace aurelo::fuzz
