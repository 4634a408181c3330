#pragma once
// TPX_corrupt_primitive_table: the world's record of the primitives marked
// corrupt, each listed once. A primitive leaves it when it is destroyed, so
// the table never holds a dangling pointer. It carries its own lock because
// primitives are marked while tasks run.

#include "kernel/foundation/mutex.h"

#include <cstdint>

class TPX_primitive;

class TPX_corrupt_primitive_table {
public:
    TPX_corrupt_primitive_table();
    ~TPX_corrupt_primitive_table();
    TPX_corrupt_primitive_table(const TPX_corrupt_primitive_table&) = delete;
    TPX_corrupt_primitive_table& operator=(const TPX_corrupt_primitive_table&) = delete;

    // Lists the primitive unless it is listed already.
    void add(TPX_primitive* primitive);
    void remove(const TPX_primitive* primitive);
    bool contains(const TPX_primitive* primitive);
    std::int32_t size();
    // Frees every entry and sizes the table back.
    void clear();

private:
    struct table;
    TPX_mutex m_mutex;
    table* m_table; // owned
};
