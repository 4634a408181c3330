#include "solid/journal/journal_lines.h"

#include "solid/foundation/journal_file.h"
#include "solid/journal/journaller.h"

#include <cassert>
#include <cstdio>
#include <cstring>

namespace {

// The deepest indentation: sixteen blanks from nesting 5 on.
constexpr char indentation_blanks[] = "                ";
constexpr std::int32_t blanks_per_level = 4;
constexpr std::int32_t deepest_level = 4;

// Content of a transmit block goes to the file in chunks of this many characters.
constexpr std::size_t xmit_chunk = 100;

void append(KSV3_journal_file& file, std::string_view text)
{
    file.line_buffer().append(text.data(), static_cast<std::int32_t>(text.size()), nullptr);
}

// How a block kind is named and numbered.
struct xmit_block {
    const char* name;
    std::int32_t (*number)(KSV3_write_xmit_data&);
};

std::int32_t next_eval(KSV3_write_xmit_data& d)
{
    return d.next_eval_num();
}
std::int32_t current_eval(KSV3_write_xmit_data& d)
{
    return d.current_eval_num();
}
std::int32_t next_re_eval(KSV3_write_xmit_data& d)
{
    return d.next_re_eval_num();
}
std::int32_t next_move_eval(KSV3_write_xmit_data& d)
{
    return d.next_move_eval_num();
}
std::int32_t current_move_eval(KSV3_write_xmit_data& d)
{
    return d.current_move_eval_num();
}
std::int32_t next_dyn_eval(KSV3_write_xmit_data& d)
{
    return d.next_dyn_eval_num();
}
std::int32_t current_dyn_eval(KSV3_write_xmit_data& d)
{
    return d.current_dyn_eval_num();
}
std::int32_t next_start_jou(KSV3_write_xmit_data& d)
{
    return d.next_start_jou_num();
}
std::int32_t next_lnk(KSV3_write_xmit_data& d)
{
    return d.next_lnk_xmit();
}
std::int32_t next_vkt(KSV3_write_xmit_data& d)
{
    return d.next_vkt_xmit();
}
std::int32_t current_vkt(KSV3_write_xmit_data& d)
{
    return d.current_vkt_xmit();
}
std::int32_t next_udm(KSV3_write_xmit_data& d)
{
    return d.next_udm_xmit();
}
std::int32_t current_udm(KSV3_write_xmit_data& d)
{
    return d.current_udm_xmit();
}

// Indexed by kind. An end re-evaluation takes a new number of its own.
constexpr xmit_block xmit_blocks[] = {
    {"start_eval", next_eval},
    {"end_eval", current_eval},
    {"start_re_eval", next_re_eval},
    {"end_re_eval", next_re_eval},
    {"start_move_eval", next_move_eval},
    {"end_move_eval", current_move_eval},
    {"start_dyn_eval", next_dyn_eval},
    {"end_dyn_eval", current_dyn_eval},
    {"start_journal", next_start_jou},
    {"lnk_start", next_lnk},
    {"lnk_continue", next_lnk},
    {"lnk_end", next_lnk},
    {"start_autoconstrain", next_vkt},
    {"end_autoconstrain", current_vkt},
    {"vkt_continue", next_vkt},
    {"start_add_bonds", next_vkt},
    {"end_add_bonds", current_vkt},
    {"start_add_desired", next_vkt},
    {"end_add_desired", current_vkt},
    {"start_autodefine", next_vkt},
    {"end_autodefine", current_vkt},
    {"start_vkt_solve", next_vkt},
    {"end_vkt_solve", current_vkt},
    {"end_vkt_find_rel", next_vkt},
    {"add_bonds_data", next_vkt},
    {"start_autodefine", next_udm},
    {"end_autodefine", current_udm},
    {"start_configure_model", next_udm},
    {"end_configure_model", current_udm},
};
constexpr std::int32_t xmit_kinds = static_cast<std::int32_t>(sizeof xmit_blocks / sizeof xmit_blocks[0]);

// A kind outside the table still keeps its content, under this name and number.
constexpr char unknown_block_name[] = "unknown";

} // namespace

std::string_view KSV3_journal_indentation(std::int32_t nesting)
{
    if (nesting < 2)
        return {};
    const std::int32_t levels = nesting - 1 < deepest_level ? nesting - 1 : deepest_level;
    return {indentation_blanks, static_cast<std::size_t>(levels * blanks_per_level)};
}

void KSV3_write_blank(KSV3_journal_file& file)
{
    append(file, "\n");
    file.line_buffer().flush();
}

void KSV3_write_comment(KSV3_journal_file& file, const char* text)
{
    append(file, KSV3_journal_indentation(file.nesting()));
    append(file, "# ");
    append(file, text);
    append(file, "\n");
    file.line_buffer().flush();
}

void KSV3_write_comment(KSV3_journal_file& file, const char* name, const char* text)
{
    if (text == nullptr)
        return;
    append(file, KSV3_journal_indentation(file.nesting()));
    append(file, "#");
    append(file, name);
    append(file, " ");
    append(file, text);
    append(file, "\n");
    file.line_buffer().flush();
}

void KSV3_write_xmit(KSV3_journal_file& file, std::int32_t kind, std::string_view content)
{
    KSV3_journaller* journaller = file.journaller();
    assert(journaller != nullptr && "a transmit block needs the journaller's counters and file");
    const bool known = kind >= 0 && kind < xmit_kinds;
    const char* name = known ? xmit_blocks[kind].name : unknown_block_name;
    const std::int32_t number = known ? xmit_blocks[kind].number(journaller->write_xmit_data()) : 0;

    char head[80];
    const int length = std::snprintf(head, sizeof head, "\n%s %s_%d\n", "#XMIT START", name, number);
    append(file, {head, static_cast<std::size_t>(length)});
    file.line_buffer().flush();

    // The content is the transmit file's own text: it bypasses the line breaking.
    const KSV3_safe_file& sink = journaller->my_sfile();
    for (std::size_t at = 0; at < content.size(); at += xmit_chunk) {
        const std::size_t chunk = content.size() - at < xmit_chunk ? content.size() - at : xmit_chunk;
        sink.write(content.data() + at, chunk);
    }

    append(file, "#XMIT END\n\n");
    file.line_buffer().flush();
}
