// The debug facade's result checksums: the hidden-line and edge-region
// checksums handed to the host and two of their texts compared.

#include "kernel/api/checksum_journal.h"
#include "kernel/api/qv_journal_values.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_deb.h"
#include "kernel/api/tpx_world.h"
#include "kernel/diagnostics/result_checksums.h"
#include "kernel/tpxcore.h"

namespace {

// The copied text when there is one, else the pointer.
QV_JOURNAL& text_out(QV_JOURNAL& entry, int size, const char* text)
{
    return text && size > 0 ? quote(entry, text) : entry << static_cast<const void*>(text);
}

QV_JOURNAL& length_out(QV_JOURNAL& entry, const int* length)
{
    return length ? entry << address << *length : entry << static_cast<const void*>(length);
}

QV_JOURNAL& quoted_or_null(QV_JOURNAL& entry, const char* text)
{
    return text ? quote(entry, text) : entry << static_cast<const void*>(text);
}

} // namespace

void write_checksum_call(QV_JOURNAL& entry, int size, const int* length, const char* text)
{
    entry << size << static_cast<const void*>(length) << static_cast<const void*>(text) << jendl;
}

void write_checksum_result(QV_JOURNAL& entry, int size, const int* length, const char* text)
{
    text_out(length_out(entry << size, length), size, text) << returning << TPX_OUTCOME_OK << jendl;
}

void write_diff_call(QV_JOURNAL& entry, const char* first, const char* second, int size, const int* length,
                     const char* text, int options)
{
    quoted_or_null(quoted_or_null(entry, first), second)
        << size << static_cast<const void*>(length) << static_cast<const void*>(text) << options << jendl;
}

void write_diff_result(QV_JOURNAL& entry, const char* first, const char* second, int size, const int* length,
                       const char* text, int options)
{
    text_out(length_out(quoted_or_null(quoted_or_null(entry, first), second) << size, length), size, text)
        << options << returning << TPX_OUTCOME_OK << jendl;
}

TPX_OUTCOME TPX_DEB::er_checksum(int size, int* length, char* text) const
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__er_checksum", this);
    return hand_out_checksum<TPX_er_checksum>(entry, *world->qvworld(), size, length, text);
}

TPX_OUTCOME TPX_DEB::diff_er_checksums(const char* first, const char* second, int size, int* length, char* text,
                                       int options)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__diff_er_checksums", this);
    return compare_checksums<TPX_er_checksum>(entry, first, second, size, length, text, options);
}

TPX_OUTCOME TPX_DEB::qvl_checksum(int size, int* length, char* text) const
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__qvl_checksum", this);
    return hand_out_checksum<QV_checksum>(entry, *world->qvworld(), size, length, text);
}

TPX_OUTCOME TPX_DEB::diff_qvl_checksums(const char* first, const char* second, int size, int* length, char* text,
                                        int options)
{
    QV_JOURNAL entry(calls_journal(), "TPX_DEB__diff_qvl_checksums", this);
    return compare_checksums<QV_checksum>(entry, first, second, size, length, text, options);
}

extern "C" TPX_OUTCOME TPX_DEB_qvl_checksum(TPX_BASE* base, int size, int* length, char* text)
{
    return base->deb()->qvl_checksum(size, length, text);
}

extern "C" TPX_OUTCOME TPX_DEB_diff_qvl_checksums(TPX_BASE* base, const char* first, const char* second, int size,
                                                  int* length, char* text, int options)
{
    return base->deb()->diff_qvl_checksums(first, second, size, length, text, options);
}
