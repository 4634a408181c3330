#pragma once
// KSV3_i_graph_piece: a host-implemented receiver of the nodes of one
// partition. The partition enquiries first announce the partition index,
// then name the partition and pass each node through the operation of its
// kind, by the node's application pointer.

#include <cstdint>

class KSV3_i_graph_piece {
public:
    KSV3_i_graph_piece() = default;
    KSV3_i_graph_piece(const KSV3_i_graph_piece&) = default;
    KSV3_i_graph_piece& operator=(const KSV3_i_graph_piece&) = default;

    // Called first with the index asked for, whatever follows.
    virtual void enquiry(std::int32_t index) = 0;
    virtual void add_geometry(void* application) = 0;
    virtual void add_dimension(void* application) = 0;
    virtual void add_relative_transform(void* application) = 0;
    virtual void add_other_geometry(void* application) = 0;
    virtual void add_interpolation_variable(void* application) = 0;
    virtual void add_equation(void* application) = 0;
    // Called with the index of the partition whose nodes follow.
    virtual void partition(std::int32_t index) = 0;

protected:
    ~KSV3_i_graph_piece() = default;
};
