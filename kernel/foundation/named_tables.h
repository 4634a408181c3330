#pragma once
// The named hash tables of the kernel and their iterators, one per key and
// value type. They take no lock: one thread uses a table at a time.

#include "kernel/foundation/bucket_rules.h"
#include "kernel/foundation/hash_table.h"
#include "kernel/foundation/int_keys.h"
#include "kernel/foundation/typed_stacks.h"

class KSV3_g_node;
class QV_edge_data;
class QV_face_data;
class QV_facel;
class QV_facel_pair;
class QV_hcluster;
class QV_sarc_splits;
struct QV_vec3;
struct TPX_NODE;
class TPX_clap_pair;
class TPX_ed_ed_extrema_record;
class TPX_edcoifa_cache;
class TPX_edge;
class TPX_edge_XEvents_record;
class TPX_efxdata;
class TPX_face;
class TPX_face_edge_cache;
class TPX_face_near_tiles;
class TPX_facet_dr;
class TPX_fff_cache;
class TPX_ffpx_info;
class TPX_instance_primitive;
class TPX_instance_set;
class TPX_primitive;
class TPX_primitive_inststk_data;
class TPX_set;
class TPX_set_info;
class TPX_temporary_box_pair;
class TPX_vf_info;
class VKT_geometry;

using QV_edge_data_table = QV_hash_table<TPX_instance_set*, QV_edge_data*, TPX_pointer_bucket>;
using QV_edge_data_table_iter = QV_hash_table_iter<TPX_instance_set*, QV_edge_data*, TPX_pointer_bucket>;
using QV_face_data_table = QV_hash_table<TPX_instance_set*, QV_face_data*, TPX_pointer_bucket>;
using QV_face_data_table_iter = QV_hash_table_iter<TPX_instance_set*, QV_face_data*, TPX_pointer_bucket>;
using QV_facel_pair_table = QV_hash_table<QV_facel_pair*, QV_facel_pair*, TPX_pointer_bucket>;
using QV_facel_pair_table_iter = QV_hash_table_iter<QV_facel_pair*, QV_facel_pair*, TPX_pointer_bucket>;
using QV_facel_table = QV_hash_table<QV_facel*, QV_facel*, TPX_pointer_bucket>;
using QV_facel_table_iter = QV_hash_table_iter<QV_facel*, QV_facel*, TPX_pointer_bucket>;
using QV_flag_table = QV_hash_table<TPX_instance_set*, bool, TPX_pointer_bucket>;
using QV_flag_table_iter = QV_hash_table_iter<TPX_instance_set*, bool, TPX_pointer_bucket>;
using QV_interpenetration_pair_table = QV_hash_table<TPX_edge*, TPX_instance_set**, TPX_pointer_bucket>;
using QV_interpenetration_pair_table_iter = QV_hash_table_iter<TPX_edge*, TPX_instance_set**, TPX_pointer_bucket>;
using QV_sarc_splits_table = QV_hash_table<TPX_instance_set*, QV_sarc_splits*, TPX_pointer_bucket>;
using QV_sarc_splits_table_iter = QV_hash_table_iter<TPX_instance_set*, QV_sarc_splits*, TPX_pointer_bucket>;
using QV_tag_facel_table = QV_hash_table<std::int32_t, QV_facel*, TPX_int_bucket>;
using QV_tag_facel_table_iter = QV_hash_table_iter<std::int32_t, QV_facel*, TPX_int_bucket>;
using QV_tag_table = QV_hash_table<std::int32_t, int, TPX_int_bucket>;
using QV_tag_table_iter = QV_hash_table_iter<std::int32_t, int, TPX_int_bucket>;
using TPX_clap_pair_table = QV_hash_table<TPX_four_int_key, TPX_clap_pair*, TPX_lookup2_bucket>;
using TPX_clap_pair_table_iter = QV_hash_table_iter<TPX_four_int_key, TPX_clap_pair*, TPX_lookup2_bucket>;
using TPX_ecfcache_table = QV_hash_table<TPX_edge*, TPX_edcoifa_cache*, TPX_pointer_bucket>;
using TPX_ecfcache_table_iter = QV_hash_table_iter<TPX_edge*, TPX_edcoifa_cache*, TPX_pointer_bucket>;
using TPX_edge_table = QV_hash_table<TPX_edge*, TPX_edge*, TPX_pointer_bucket>;
using TPX_edge_table_iter = QV_hash_table_iter<TPX_edge*, TPX_edge*, TPX_pointer_bucket>;
using TPX_edge_XEvents_table = QV_hash_table<TPX_edge*, TPX_edge_XEvents_record*, TPX_pointer_bucket>;
using TPX_edge_XEvents_table_iter = QV_hash_table_iter<TPX_edge*, TPX_edge_XEvents_record*, TPX_pointer_bucket>;
using TPX_ee_extr_table = QV_hash_table<TPX_four_int_key, TPX_ed_ed_extrema_record*, TPX_lookup2_bucket>;
using TPX_ee_extr_table_iter = QV_hash_table_iter<TPX_four_int_key, TPX_ed_ed_extrema_record*, TPX_lookup2_bucket>;
using TPX_efxdata_table = QV_hash_table<TPX_four_int_key, TPX_efxdata*, TPX_lookup2_bucket>;
using TPX_efxdata_table_iter = QV_hash_table_iter<TPX_four_int_key, TPX_efxdata*, TPX_lookup2_bucket>;
using TPX_face_instance_table = QV_hash_table<TPX_face*, TPX_instance_set_stack*, TPX_pointer_bucket>;
using TPX_face_instance_table_iter = QV_hash_table_iter<TPX_face*, TPX_instance_set_stack*, TPX_pointer_bucket>;
using TPX_face_table = QV_hash_table<TPX_face*, TPX_face*, TPX_pointer_bucket>;
using TPX_face_table_iter = QV_hash_table_iter<TPX_face*, TPX_face*, TPX_pointer_bucket>;
using TPX_facet_dr_table = QV_hash_table<std::int32_t, TPX_facet_dr*, TPX_int_bucket>;
using TPX_facet_dr_table_iter = QV_hash_table_iter<std::int32_t, TPX_facet_dr*, TPX_int_bucket>;
using TPX_fecache_table = QV_hash_table<TPX_face*, TPX_face_edge_cache*, TPX_pointer_bucket>;
using TPX_fecache_table_iter = QV_hash_table_iter<TPX_face*, TPX_face_edge_cache*, TPX_pointer_bucket>;
using TPX_fff_cache_table = QV_hash_table<TPX_four_int_key, TPX_fff_cache*, TPX_lookup2_bucket>;
using TPX_fff_cache_table_iter = QV_hash_table_iter<TPX_four_int_key, TPX_fff_cache*, TPX_lookup2_bucket>;
using TPX_ffpx_info_table = QV_hash_table<std::int32_t, TPX_ffpx_info*, TPX_int_bucket>;
using TPX_ffpx_info_table_iter = QV_hash_table_iter<std::int32_t, TPX_ffpx_info*, TPX_int_bucket>;
using TPX_fnt_table = QV_hash_table<std::int32_t, TPX_face_near_tiles*, TPX_int_bucket>;
using TPX_fnt_table_iter = QV_hash_table_iter<std::int32_t, TPX_face_near_tiles*, TPX_int_bucket>;
using TPX_inst_h_table = QV_hash_table<TPX_instance_set*, QV_hcluster*, TPX_pointer_bucket>;
using TPX_inst_h_table_iter = QV_hash_table_iter<TPX_instance_set*, QV_hcluster*, TPX_pointer_bucket>;
using TPX_inst_loop_segment_table = QV_hash_table<TPX_instance_set*, TPX_loop_segment_stack*, TPX_pointer_bucket>;
using TPX_inst_loop_segment_table_iter =
    QV_hash_table_iter<TPX_instance_set*, TPX_loop_segment_stack*, TPX_pointer_bucket>;
using TPX_instance_primitive_table = QV_hash_table<TPX_four_int_key, TPX_instance_primitive*, TPX_lookup2_bucket>;
using TPX_instance_primitive_table_iter =
    QV_hash_table_iter<TPX_four_int_key, TPX_instance_primitive*, TPX_lookup2_bucket>;
using TPX_instance_set_ptr_table = QV_hash_table<TPX_instance_set*, TPX_NODE*, TPX_pointer_bucket>;
using TPX_instance_set_ptr_table_iter = QV_hash_table_iter<TPX_instance_set*, TPX_NODE*, TPX_pointer_bucket>;
using TPX_instance_set_set_table = QV_hash_table<TPX_instance_set*, TPX_set*, TPX_pointer_bucket>;
using TPX_instance_set_set_table_iter = QV_hash_table_iter<TPX_instance_set*, TPX_set*, TPX_pointer_bucket>;
using TPX_instance_set_table = QV_hash_table<TPX_instance_set*, TPX_instance_set*, TPX_pointer_bucket>;
using TPX_instance_set_table_iter = QV_hash_table_iter<TPX_instance_set*, TPX_instance_set*, TPX_pointer_bucket>;
using TPX_key_hash_table = QV_hash_table<TPX_four_int_key, TPX_four_int_key, TPX_lookup2_bucket>;
using TPX_key_hash_table_iter = QV_hash_table_iter<TPX_four_int_key, TPX_four_int_key, TPX_lookup2_bucket>;
using TPX_KSV3_g_node_table = QV_hash_table<TPX_instance_set*, KSV3_g_node*, TPX_pointer_bucket>;
using TPX_KSV3_g_node_table_iter = QV_hash_table_iter<TPX_instance_set*, KSV3_g_node*, TPX_pointer_bucket>;
using TPX_primitive_double_table = QV_hash_table<TPX_primitive*, double, TPX_pointer_bucket>;
using TPX_primitive_double_table_iter = QV_hash_table_iter<TPX_primitive*, double, TPX_pointer_bucket>;
using TPX_primitive_pair_pos_table = QV_hash_table<std::int32_t, QV_vec3*, TPX_int_bucket>;
using TPX_primitive_pair_pos_table_iter = QV_hash_table_iter<std::int32_t, QV_vec3*, TPX_int_bucket>;
using TPX_primitive_pos_table = QV_hash_table<TPX_primitive*, QV_vec3, TPX_pointer_bucket>;
using TPX_primitive_pos_table_iter = QV_hash_table_iter<TPX_primitive*, QV_vec3, TPX_pointer_bucket>;
using TPX_primitive_table = QV_hash_table<TPX_primitive*, TPX_primitive*, TPX_pointer_bucket>;
using TPX_primitive_table_iter = QV_hash_table_iter<TPX_primitive*, TPX_primitive*, TPX_pointer_bucket>;
using TPX_primitive_tag_inststk_table = QV_hash_table<std::int32_t, TPX_primitive_inststk_data*, TPX_int_bucket>;
using TPX_primitive_tag_inststk_table_iter =
    QV_hash_table_iter<std::int32_t, TPX_primitive_inststk_data*, TPX_int_bucket>;
using TPX_set_edge_stack_table = QV_hash_table<TPX_instance_set*, TPX_edge_stack*, TPX_pointer_bucket>;
using TPX_set_edge_stack_table_iter = QV_hash_table_iter<TPX_instance_set*, TPX_edge_stack*, TPX_pointer_bucket>;
using TPX_set_info_table = QV_hash_table<TPX_instance_set*, TPX_set_info*, TPX_pointer_bucket>;
using TPX_set_info_table_iter = QV_hash_table_iter<TPX_instance_set*, TPX_set_info*, TPX_pointer_bucket>;
using TPX_set_instance_table = QV_hash_table<TPX_instance_set*, TPX_instance_set_stack*, TPX_pointer_bucket>;
using TPX_set_instance_table_iter = QV_hash_table_iter<TPX_instance_set*, TPX_instance_set_stack*, TPX_pointer_bucket>;
using TPX_temporary_box_pair_table = QV_hash_table<std::int32_t, TPX_temporary_box_pair*, TPX_int_bucket>;
using TPX_temporary_box_pair_table_iter = QV_hash_table_iter<std::int32_t, TPX_temporary_box_pair*, TPX_int_bucket>;
using TPX_vf_info_table = QV_hash_table<std::int32_t, TPX_vf_info*, TPX_int_bucket>;
using TPX_vf_info_table_iter = QV_hash_table_iter<std::int32_t, TPX_vf_info*, TPX_int_bucket>;
using TPX_VKT_geometry_table = QV_hash_table<TPX_instance_set*, VKT_geometry*, TPX_pointer_bucket>;
using TPX_VKT_geometry_table_iter = QV_hash_table_iter<TPX_instance_set*, VKT_geometry*, TPX_pointer_bucket>;
