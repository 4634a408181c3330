#pragma once
// The two resolutions from which every geometric tolerance of the solver is
// derived: resabs, the linear resolution (two lengths closer than this are
// equal), and resnor, the linear resolution over the model size.

class KSV3_resolutions {
public:
    // 1e-8 and 1e-11 (1e-8 over a model size of 1000).
    KSV3_resolutions() noexcept { set_to_default(); }
    // From a linear resolution and a model size; the defaults when valid() refuses them.
    KSV3_resolutions(double linear, double size) noexcept;

    void set_to_default() noexcept;
    // Whether the pair gives usable tolerances (see the source for the limits).
    static bool valid(double linear, double size) noexcept;

    double resabs = 1e-8;  // linear resolution
    double resnor = 1e-11; // normalised resolution

private:
    void set(double linear, double size) noexcept;
};
