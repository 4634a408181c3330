#pragma once
// IC_checksum: the collision checksum. Its summaries condense the findings of
// a collision run into counts and sums that do not depend on the order in
// which the findings are listed, except where a sum is meant to notice it.

#include "kernel/foundation/vec3.h"

class QV_world;

class IC_checksum {
public:
    // Every count and sum 0, the first collision setting 3 (what texts of
    // versions up to 12, which do not carry it, mean) and the index -1.
    void reset_summaries();
    // Faces in contact: their count and the sum of their mean fin start
    // points, placed by their instance sets. Zero unless contacts are found.
    void add_face_contacts(QV_world* world);
    // Instance sets in contact: their count and the sums of their placement
    // components. Zero unless contacts are found.
    void add_set_contacts(QV_world* world);
    // The collision records: their count, the sum of their points, the
    // order-dependent sums of their entities' tags, the count of records
    // whose second entity has a positive tag and the sum of their types.
    void add_colliding_data(QV_world* world);

    // The base checksum's index.
    int index = -1;
    int collision_settings[3] = {3, 0, 0};

    int face_contact_count = 0;
    QV_vec3 face_contact_sum;

    int set_contact_count = 0;
    QV_vec3 set_contact_translation_sum;
    QV_vec3 set_contact_axis_sum;
    double set_contact_sine_sum = 0.0;
    double set_contact_cosine_sum = 0.0;

    int colliding_data_count = 0;
    QV_vec3 colliding_point_sum;
    double colliding_s1 = 0.0;
    double colliding_s2 = 0.0;
    double colliding_s3 = 0.0;
    int colliding_positive_tags = 0;
    double colliding_type_sum = 0.0;

private:
    void zero_face_contacts();
    void zero_set_contacts();
    void zero_colliding_data();
};
