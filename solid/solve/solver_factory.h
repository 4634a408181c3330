#pragma once
// Makes the fresh KSV3_solver that a partition runs each request on.

#include <memory>

class KSV3_partition;
class KSV3_solver;

class KSV3_i_solver_factory {
public:
    virtual ~KSV3_i_solver_factory() = default;
    virtual std::unique_ptr<KSV3_solver> make_solver(KSV3_partition* partition) const = 0;
};

// A solver on the partition and the partition's globals.
class KSV3_solver_factory final : public KSV3_i_solver_factory {
public:
    std::unique_ptr<KSV3_solver> make_solver(KSV3_partition* partition) const override;
};
