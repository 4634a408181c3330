#include "solid/solve/signatures.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Where each host status is counted; 0 where it is not counted.
constexpr std::size_t g_element_of_status[] = {1, 2, 3, 4, 8, 9, 10, 5, 6, 7, 11};
constexpr std::size_t d_element_of_status[] = {1, 2, 3, 7, 8, 9, 4, 10, 11, 0, 5, 6};

// The order in which the text gives the counts: by status for g; for d the
// statuses 0 to 8, then 8 and 10 together, then 11.
constexpr std::size_t g_text_order[] = {1, 2, 3, 4, 8, 9, 10, 5, 6, 7, 11};
constexpr std::size_t d_text_order[] = {1, 2, 3, 7, 8, 9, 4, 10, 11, 5, 6};

template <std::size_t N, std::size_t M>
void write_values(const std::array<std::int32_t, N>& values, const std::size_t (&order)[M], char* buffer,
                  std::size_t length)
{
    if (buffer == nullptr || length == 0)
        return;
    std::string text = std::to_string(values[0]);
    for (const std::size_t element : order)
        text += "," + std::to_string(values[element]);
    std::snprintf(buffer, length, "%s", text.c_str());
}

template <std::size_t N> void add_counts(std::array<std::int32_t, N>& to, const std::array<std::int32_t, N>& from,
                                         std::size_t first)
{
    for (std::size_t i = first; i < N; ++i)
        to[i] += from[i];
}

} // namespace

void KSV3_g_signature_data::add(KSV3_g_node_status status) noexcept
{
    const auto s = static_cast<std::size_t>(status);
    if (s < std::size(g_element_of_status))
        ++m_values[g_element_of_status[s]];
}

KSV3_g_signature_data& KSV3_g_signature_data::operator+=(const KSV3_g_signature_data& other) noexcept
{
    add_counts(m_values, other.m_values, 1);
    return *this;
}

void KSV3_g_signature_data::write(char* buffer, std::size_t length) const
{
    write_values(m_values, g_text_order, buffer, length);
}

void KSV3_d_signature_data::add(KSV3_d_node_status status) noexcept
{
    const auto s = static_cast<std::size_t>(status);
    if (s >= std::size(d_element_of_status))
        return;
    if (d_element_of_status[s] != 0)
        ++m_values[d_element_of_status[s]];
    // Between fixed is also counted with not solved.
    if (status == KSV3_D_BETWEEN_FIXED)
        ++m_values[5];
}

KSV3_d_signature_data& KSV3_d_signature_data::operator+=(const KSV3_d_signature_data& other) noexcept
{
    add_counts(m_values, other.m_values, 1);
    return *this;
}

void KSV3_d_signature_data::write(char* buffer, std::size_t length) const
{
    write_values(m_values, d_text_order, buffer, length);
}

void KSV3_transform_signature::clear() noexcept
{
    m_values = {1, 9};
}

KSV3_transform_signature& KSV3_transform_signature::operator+=(const KSV3_transform_signature& other) noexcept
{
    add_counts(m_values, other.m_values, 2);
    return *this;
}

void KSV3_transform_signature::output(output_function function) const
{
    if (function == nullptr)
        return;
    std::array<int, size> copy{};
    for (std::size_t i = 0; i < size; ++i)
        copy[i] = m_values[i];
    function(copy.data());
}

KSV3_transformation_achieved_signature::KSV3_transformation_achieved_signature(KSV3_ksv3_globals* globals)
    : m_globals(globals), m_achieved(std::make_unique<unsigned char[]>(capacity))
{
}

void KSV3_transformation_achieved_signature::add(bool achieved) noexcept
{
    if (static_cast<std::size_t>(m_count) < capacity)
        m_achieved[static_cast<std::size_t>(m_count++)] = achieved ? 1 : 0;
}

void KSV3_transformation_achieved_signature::clear() noexcept
{
    m_version = 1;
    m_count = 0;
}

void KSV3_transformation_achieved_signature::output(output_function function) const
{
    if (function == nullptr || m_count <= 0)
        return;
    const auto count = static_cast<std::size_t>(m_count);
    const std::unique_ptr<bool[]> marks = std::make_unique<bool[]>(count);
    for (std::size_t i = 0; i < count; ++i)
        marks[i] = m_achieved[i] != 0;
    function(m_version, m_count, marks.get());
}

void KSV3_transformation_achieved_signature::write(char* buffer, std::size_t length) const
{
    // A text beyond this many characters is not grown further.
    constexpr std::size_t longest = 1024;
    if (buffer == nullptr || length == 0)
        return;
    std::string text = std::to_string(m_version) + "," + std::to_string(m_count);
    if (m_count > 0 && text.size() < length) {
        text += ",";
        const auto last = static_cast<std::size_t>(m_count - 1);
        for (std::size_t i = 0; i < last && text.size() < length && text.size() <= longest; ++i) {
            text += std::to_string(m_achieved[i]) + ",";
            if (i % 20 == 19)
                text += " \n      ";
        }
        if (text.size() < length && text.size() <= longest)
            text += std::to_string(m_achieved[last]) + " ";
    }
    std::snprintf(buffer, length, "%s", text.c_str());
}
