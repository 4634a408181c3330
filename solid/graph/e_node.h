#pragma once
// KSV3_e_node: a host equation between variables: linear (a sum of
// coefficient times variable plus a constant equals 0), a linear inequality
// (the sum is at least 0), or non-linear (a function of its variables that
// the host evaluates). This is the least form the debug transmit writer
// needs: the kind, the terms in order and the equation data.

#include "solid/graph/v_node.h"

#include <cstdint>
#include <vector>

class KSV3_cf_node;
class KSV3_variable_g_node;

enum class KSV3_equation_kind : std::int32_t { linear, inequality, non_linear };

// What the host's equation fixes: the constant, whether it is a fixed
// number (the constant equation kinds), and a second given flag that no
// equation kind sets.
struct KSV3_equation_data {
    double constant = 0;
    bool constant_fixed = false;
    bool second_given = false;
};

class KSV3_e_node : public KSV3_v_node {
public:
    // The host's equation on list; an angle expression measures its constant in radians.
    KSV3_e_node(KSV3_ksv3_globals* globals, KSV3_node_list* list, void* application, KSV3_equation_kind kind,
                const KSV3_equation_data& data, bool angle_expression);
    // Erases the terms with the node: a variable keeps no reference to an
    // equation that is gone.
    ~KSV3_e_node() override;

    KSV3_e_node* enode() override { return this; }
    bool dormant() const override { return m_dormant; }
    void set_dormant(bool on) noexcept { m_dormant = on; }

    bool linear_equation() const noexcept { return m_kind == KSV3_equation_kind::linear; }
    bool inequality() const noexcept { return m_kind == KSV3_equation_kind::inequality; }
    bool angle_expression() const noexcept { return m_angle_expression; }
    const KSV3_equation_data& equation_data() const noexcept { return m_data; }

    // The terms in order; the coefficient nodes belong to their variables.
    const std::vector<KSV3_cf_node*>& terms() const noexcept { return m_terms; }
    // The term becomes the equation's, which forgets it when it goes.
    void add_term(KSV3_cf_node* term);
    // Forgets the term; the term itself stays.
    void remove_term(const KSV3_cf_node* term);
    // The term that names the variable; null when none.
    KSV3_cf_node* term_of(const KSV3_variable_g_node* variable) const;

    // The left side: each term's coefficient times its variable's value plus
    // the constant; an inequality counts only a shortfall below 0, a
    // non-linear equation asks the host. False when the host cannot answer.
    bool residual(double* value) const;
    // Whether the residual is within the resolution: resnor (or more for
    // large terms) for an angle expression, resabs otherwise.
    bool satisfied(bool use_value, KSV3_residual* residual) override;
    void apply_satisfied_status(KSV3_satisfied_status status) override;
    // The test at the resolutions the host gives (linear, linear / size);
    // KSV3_SS_INVALID_RESOLUTION for a pair that is no resolution.
    KSV3_satisfied_status external_satisfied(double linear_resolution, double size);

private:
    // The largest of the constant's magnitude and every term's magnitude.
    double maximum_term_value() const;

    KSV3_equation_kind m_kind;
    KSV3_equation_data m_data;
    bool m_angle_expression;
    bool m_dormant = false;
    std::vector<KSV3_cf_node*> m_terms; // not owned
};
