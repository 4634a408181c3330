#pragma once
// The whole-line writers of a journal file: blank lines, comments and the
// transmit blocks embedded in the journal. Warnings are written by the file
// itself. Each writer ends its line and flushes; none takes the line lock, so
// a caller that shares the file between threads holds it around them.

#include <cstdint>
#include <string_view>

class KSV3_journal_file;

// The blanks that indent a line written at the nesting count: none below 2,
// then four per level up to sixteen.
std::string_view KSV3_journal_indentation(std::int32_t nesting);

// A newline.
void KSV3_write_blank(KSV3_journal_file& file);
// The indentation, "# " and the text.
void KSV3_write_comment(KSV3_journal_file& file, const char* text);
// The indentation, "#", the name, a blank and the text; nothing when the text is null.
void KSV3_write_comment(KSV3_journal_file& file, const char* name, const char* text);
// One embedded transmit block of the kind (a KSV3_xmit_in_jou value): a head
// line naming and numbering the block, the content unchanged and unbroken,
// and "#XMIT END". The file must belong to a journaller.
void KSV3_write_xmit(KSV3_journal_file& file, std::int32_t kind, std::string_view content);
