#include "solid/graph/e_node.h"

#include "solid/graph/cf_node.h"

#include <algorithm>

KSV3_e_node::KSV3_e_node(KSV3_ksv3_globals* globals, KSV3_node_list* list, void* application, KSV3_equation_kind kind,
                         const KSV3_equation_data& data, bool angle_expression)
    : KSV3_v_node(globals, list), m_kind(kind), m_data(data), m_angle_expression(angle_expression)
{
    set_external_pointer(application, nullptr);
}

KSV3_e_node::~KSV3_e_node()
{
    const std::vector<KSV3_cf_node*> terms = std::move(m_terms);
    m_terms.clear();
    for (KSV3_cf_node* term : terms) {
        term->set_equation(nullptr);
        term->erase();
    }
}

void KSV3_e_node::add_term(KSV3_cf_node* term)
{
    term->set_equation(this);
    m_terms.push_back(term);
}

void KSV3_e_node::remove_term(const KSV3_cf_node* term)
{
    m_terms.erase(std::remove(m_terms.begin(), m_terms.end(), term), m_terms.end());
}

KSV3_cf_node* KSV3_e_node::term_of(const KSV3_variable_g_node* variable) const
{
    const auto found = std::find_if(m_terms.begin(), m_terms.end(),
                                    [variable](const KSV3_cf_node* term) { return term->variable() == variable; });
    return found != m_terms.end() ? *found : nullptr;
}
