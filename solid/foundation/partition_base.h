#pragma once
// Views of a partition: KSV3_const_partition_base reads it,
// KSV3_partition_base may also change it. The forwarding accessors belong
// with the partition.

class KSV3_partition;

class KSV3_const_partition_base {
public:
    explicit KSV3_const_partition_base(const KSV3_partition* partition) noexcept : m_const_partition(partition) {}
    KSV3_const_partition_base(const KSV3_const_partition_base&) noexcept = default;
    KSV3_const_partition_base& operator=(const KSV3_const_partition_base&) noexcept = default;

    const KSV3_partition* const_partition() const noexcept { return m_const_partition; }

private:
    const KSV3_partition* m_const_partition;
};

class KSV3_partition_base : public KSV3_const_partition_base {
public:
    explicit KSV3_partition_base(KSV3_partition* partition) noexcept
        : KSV3_const_partition_base(partition), m_partition(partition)
    {
    }
    KSV3_partition_base(const KSV3_partition_base&) noexcept = default;
    KSV3_partition_base& operator=(const KSV3_partition_base&) noexcept = default;

    KSV3_partition* partition() const noexcept { return m_partition; }

private:
    KSV3_partition* m_partition;
};
