#pragma once
// TPX_local_resolution: narrows or scales the world's resolution for one
// calculation, to a given length or to the size of a pair of primitives, and
// restores it when destroyed. Local resolutions nest like scopes.

class QV_resolution;
class QV_world;
class TPX_primitive;

class TPX_local_resolution {
public:
    // resabs becomes linear and resnor scales with it: the model size stays.
    TPX_local_resolution(double linear, QV_world* world);
    // Fits the tolerances to d, the diagonal of the union of the two
    // primitives' boxes: flag true sets resabs = d resnor, false resnor =
    // resabs / d. Nothing changes when the union is empty or resabs > d.
    TPX_local_resolution(TPX_primitive* first, TPX_primitive* second, bool flag);
    // Writes back the saved resabs, resnor and silres, changed or not.
    ~TPX_local_resolution();
    TPX_local_resolution(const TPX_local_resolution&) = default;
    TPX_local_resolution& operator=(const TPX_local_resolution&) = default;

    // d resnor into linear and resabs / d into angular (each when given);
    // false, writing nothing, when the union is empty or resabs > d.
    static bool find_local_resolutions(TPX_primitive* first, TPX_primitive* second, double* linear, double* angular);
    QV_world* get_world() const { return m_world; }

private:
    QV_resolution& global_res() const;
    void save(QV_world* world);

    double m_resabs;
    double m_resnor;
    double m_silres;
    QV_world* m_world;
};
