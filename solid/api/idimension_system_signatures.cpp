// KSV3_idimension_system: the checksum and signature lines an evaluation
// leaves, headed by the entry name of the call that ran it, so that two runs
// of one model can be compared line by line.

#include "solid/api/idimension_system.h"

#include "solid/api/graph.h"
#include "solid/graph/checksum_data.h"
#include "solid/solve/signatures.h"

#include <cstdio>

namespace {

// The solve signature's value text holds twenty counters.
constexpr std::size_t solve_signature_text_length = 200;
// A transformation-achieved text stops growing past 1024 characters.
constexpr std::size_t transformation_achieved_text_length = 1100;

void print_line(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

} // namespace

const char* KSV3_idimension_system::g_signature_string() const
{
    return m_graph != nullptr ? m_graph->g_signature_string() : "";
}

const char* KSV3_idimension_system::d_signature_string() const
{
    return m_graph != nullptr ? m_graph->d_signature_string() : "";
}

const char* KSV3_idimension_system::solve_signature_string() const
{
    return m_graph != nullptr ? m_graph->solve_signature_string() : "";
}

const char* KSV3_idimension_system::checksum_string() const
{
    return m_graph != nullptr ? m_graph->checksum_string() : "";
}

void KSV3_idimension_system::calculate_checksum(bool print)
{
    if (m_graph == nullptr)
        return;
    char text[KSV3_g_signature_data::text_length];
    m_graph->checksum().text(text, sizeof text);
    const char* checksum = m_graph->checksum_string(entry_function(), text);
    if (print && printf_signatures())
        print_line(checksum);
    write_signature_lines(entry_function(), print && printf_signatures());
}

void KSV3_idimension_system::calculate_signatures(const char* label)
{
    write_signature_lines(label, printf_signatures());
}

void KSV3_idimension_system::write_signature_lines(const char* label, bool printing)
{
    if (m_graph == nullptr)
        return;
    KSV3_graph& graph = *m_graph;
    char text[KSV3_g_signature_data::text_length];
    graph.g_signature().write(text, sizeof text);
    graph.g_signature_string(label, text);
    graph.d_signature().write(text, sizeof text);
    graph.d_signature_string(label, text);
    const KSV3_solve_signature_values solve = graph.solve_signature();
    char counters[solve_signature_text_length];
    const std::int32_t* v = solve.value;
    std::snprintf(counters, sizeof counters, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", v[0], v[1],
                  v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14], v[15], v[16],
                  v[17], v[18], v[19]);
    graph.solve_signature_string(label, counters);
    if (printing) {
        print_line(graph.g_signature_string());
        print_line(graph.d_signature_string());
        print_line(graph.solve_signature_string());
    }
}

void KSV3_idimension_system::output_transformation_achieved_sig(const KSV3_transformation_achieved_signature& signature)
{
    if (m_graph != nullptr) {
        char text[transformation_achieved_text_length];
        signature.write(text, sizeof text);
        const char* line = m_graph->transformation_achieved_signature_string(entry_function(), text);
        if (printf_signatures())
            print_line(line);
    }
    signature.output(m_transformation_achieved_output);
}
