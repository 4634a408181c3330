#include "solid/api/dimension_system.h"

#include "solid/api/api_call.h"
#include "solid/api/counted_journal.h"
#include "solid/api/graph.h"
#include "solid/api/graph_api.h"
#include "solid/api/handle_cast.h"
#include "solid/api/idimension_system.h"
#include "solid/api/implementation.h"
#include "solid/foundation/application_data_checking.h"
#include "solid/foundation/behaviour_versioning.h"
#include "solid/foundation/safe_file.h"
#include "solid/foundation/task_manager_wrapper.h"
#include "solid/foundation/version.h"
#include "solid/geometry/application_frustum.h"
#include "solid/graph/d_node.h"
#include "solid/journal/interface_enums.h"
#include "solid/journal/journal_enum_writers.h"
#include "solid/journal/journal_records.h"
#include "solid/journal/journaller.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

KSV3_idimension_system& idim(const KSV3_dimension_system& system)
{
    return *system.implementation().solver_graph_globals().idim_sys();
}

KSV3_application_frustum& frustum(const KSV3_dimension_system& system)
{
    return *system.implementation().geometry_graph_globals().application_frustum();
}

// Only the system's own product journals its deletion.
bool journals_deletion(const KSV3_idimension_system& system)
{
    return std::strcmp(system.product_name(), "KSV3") == 0;
}

} // namespace

KSV3_dimension_system::KSV3_dimension_system(void* application, double linear_resolution, double size)
    : m_implementation(new KSV3_implementation())
{
    KSV3_implementation& implementation = *m_implementation;
    KSV3_experiment scope(true, implementation.master_globals().timer(), "KSV3_dimension_system::KSV3_dimension_system",
                          0);
    KSV3_g3_graph_globals& geometry = implementation.geometry_graph_globals();
    geometry.set_application_frustum(
        new KSV3_application_frustum(&implementation.master_globals().system_globals(), application, this));
    geometry.set_application_pointer(application != nullptr ? application : this);
    auto* system = new KSV3_idimension_system(linear_resolution, size, this);
    implementation.solver_graph_globals().set_idim_sys(system);
    implementation.create_graph();
    system->set_graph(implementation.graph());
    auto* versioning = new KSV3_behaviour_versioning();
    versioning->initialise();
    implementation.settings_graph_globals().set_behaviour_versioning(versioning);
}

KSV3_dimension_system::~KSV3_dimension_system()
{
    KSV3_implementation& implementation = *m_implementation;
    {
        KSV3_experiment scope(true, implementation.master_globals().timer(),
                              "KSV3_dimension_system::~KSV3_dimension_system", 0);
        KSV3_idimension_system* system = implementation.solver_graph_globals().idim_sys();
        {
            const bool journalled = journals_deletion(*system);
            KSV3_journalling j("KSV3_delete_dimension_system", this, KSV3_next_call_number(*this),
                               KSV3_system_journal_file(*this));
            const KSV3_journal_nesting nesting(j.file());
            if (journalled)
                j << jendl;
            system->initialise();
            system->about_to_erase();
            implementation.delete_graph();
            if (journalled)
                j << jendl;
        }
        if (KSV3_system_journal_file(*this) != nullptr)
            system->close_journal();
        implementation.solver_graph_globals().set_idim_sys(nullptr);
        delete system;
        KSV3_g3_graph_globals& geometry = implementation.geometry_graph_globals();
        delete geometry.application_frustum();
        geometry.set_application_frustum(nullptr);
        delete implementation.settings_graph_globals().behaviour_versioning();
        implementation.settings_graph_globals().set_behaviour_versioning(nullptr);
    }
    delete m_implementation;
    m_implementation = nullptr;
}

KSV3_set_option_return KSV3_dimension_system::set_option(std::int32_t key, std::int32_t value)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::set_option", "KSV3_set_option2");
    KSV3_journalling& j = call.record();
    j << key << value << jendl;
    const KSV3_set_option_return result = idim(*this).set_option2(key, value);
    j << key << value << returning << result << jendl;
    return result;
}

KSV3_set_option_return KSV3_dimension_system::option_state(std::int32_t key, std::int32_t* value)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::option_state", "KSV3_option_state");
    KSV3_journalling& j = call.record();
    j << key << static_cast<const void*>(value) << jendl;
    const KSV3_set_option_return result = idim(*this).option_state(key, value);
    contents(j << key, value) << returning << result << jendl;
    return result;
}

KSV3_set_option_return KSV3_dimension_system::option_default(std::int32_t key, std::int32_t* value)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::option_default", "KSV3_option_default");
    KSV3_journalling& j = call.record();
    j << key << static_cast<const void*>(value) << jendl;
    const KSV3_set_option_return result = idim(*this).option_default(key, value);
    contents(j << key, value) << returning << result << jendl;
    return result;
}

void KSV3_dimension_system::set_resolution(double linear_resolution, double size)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::set_resolution", "KSV3_set_resolution");
    KSV3_journalling& j = call.record();
    j << linear_resolution << size << jendl;
    idim(*this).set_resolution(linear_resolution, size);
    j << linear_resolution << size << jendl;
}

void KSV3_dimension_system::get_resolution(double* linear_resolution, double* size)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::get_resolution", "KSV3_get_resolution");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(linear_resolution) << static_cast<const void*>(size) << jendl;
    idim(*this).get_resolution(linear_resolution, size);
    contents(contents(j, linear_resolution), size) << jendl;
}

int KSV3_dimension_system::journal_by_name(const char* name, std::uint32_t options, std::int32_t level)
{
    if (name == nullptr)
        return 0;
    KSV3_idimension_system& system = idim(*this);
    const std::uint32_t stored = (options & KSV3_JOU_OPT_XMIT_INC) != 0 ? options | KSV3_JOU_OPT_XMIT : options;
    system.set_jou_opts(stored, level);
    bool opened = false;
    if ((options & KSV3_JOU_OPT_ON) != 0) {
        opened = system.open_journal_by_name(name);
        if (opened)
            system.set_frust_journalling((options & KSV3_JOU_OPT_FRU_OFF) == 0);
        else
            system.set_jou_opts(0, level);
    }
    {
        KSV3_api_call call(*this, "KSV3_dimension_system::journal_by_name", "KSV3_journal_by_name");
        KSV3_journalling& j = call.record();
        write_journal_options(quote(j, name), options) << level << jendl;
        if (opened)
            system.xmit_into_journal(8, true, false, true);
        write_journal_options(quote(j, name), options) << level << returning;
        boolean(j, opened ? 1 : 0) << jendl;
    }
    if (!opened)
        system.close_journal();
    return opened ? 1 : 0;
}

void KSV3_dimension_system::set_option(KSV3_option option)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::set_option", "KSV3_set_option");
    KSV3_journalling& j = call.record();
    j << option << jendl;
    idim(*this).set_option(option);
    j << option << jendl;
}

int KSV3_dimension_system::journal(const char* name)
{
    KSV3_idimension_system& system = idim(*this);
    const bool already_open = KSV3_system_journal_file(*this) != nullptr;
    const bool opened = !already_open && name != nullptr && system.open_journal_by_name(name);
    // Written after the opening, so that it is the first record of a new journal.
    const bool named = name != nullptr && name[0] != '\0' && std::strcmp(name, "ksv3.jou") != 0;
    {
        KSV3_api_call call(*this, "KSV3_dimension_system::journal", named ? "KSV3_journal2" : "KSV3_journal");
        KSV3_journalling& j = call.record();
        if (named)
            quote(j, name);
        j << jendl;
        if (named)
            quote(j, name);
        j << returning;
        boolean(j, opened ? 1 : 0) << jendl;
    }
    if (!opened)
        system.close_journal();
    return opened ? 1 : 0;
}

int KSV3_dimension_system::journal_by_ptr(const KSV3_file* file, std::uint32_t options, std::int32_t level)
{
    KSV3_idimension_system& system = idim(*this);
    const std::uint32_t taken = file == nullptr || file->file == nullptr ? 0U : options;
    const std::uint32_t stored = (taken & KSV3_JOU_OPT_XMIT_INC) != 0 ? taken | KSV3_JOU_OPT_XMIT : taken;
    system.set_jou_opts(stored, level);
    bool opened = false;
    if ((taken & KSV3_JOU_OPT_ON) != 0) {
        opened = system.open_journal_by_ptr(file);
        if (opened)
            system.set_frust_journalling((taken & KSV3_JOU_OPT_FRU_OFF) == 0);
        else
            system.set_jou_opts(0, level);
    }
    {
        KSV3_api_call call(*this, "KSV3_dimension_system::journal_by_ptr", "KSV3_journal_by_ptr");
        KSV3_journalling& j = call.record();
        write_journal_options(contents(j, file), options) << level << jendl;
        if (opened)
            system.xmit_into_journal(8, true, false, true);
        write_journal_options(contents(j, file), options) << level << returning;
        boolean(j, opened ? 1 : 0) << jendl;
    }
    if (!opened)
        system.close_journal();
    return opened ? 1 : 0;
}

KSV3_outcome KSV3_dimension_system::set_application_data_checking(std::int32_t mode)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::set_application_data_checking",
                       "KSV3_set_application_data_checking");
    KSV3_journalling& j = call.record();
    const auto named = static_cast<KSV3_data_checking_mode>(mode);
    j << named << jendl;
    const KSV3_outcome result = idim(*this).set_application_data_checking(mode);
    j << named << returning << result << jendl;
    return result;
}

int KSV3_dimension_system::get_version(KSV3_version_info* version)
{
    KSV3_api_call call(*this, nullptr, "KSV3_get_version");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(version) << jendl;
    if (version != nullptr)
        *version = KSV3_version_info{63, 6, 1};
    contents(j, version) << returning;
    boolean(j, 1) << jendl;
    return 1;
}

int KSV3_dimension_system::register_frustum_functions(const KSV3_frustum_functions* functions)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::register_frustum_functions", "KSV3_register_frustum_functions");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(functions) << jendl;
    frustum(*this).set_functions(functions);
    j << static_cast<const void*>(functions) << returning;
    boolean(j, 1) << jendl;
    return 1;
}

void KSV3_dimension_system::enquire_frustum_functions(KSV3_frustum_functions* functions)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::enquire_frustum_functions", "KSV3_enquire_frustum_functions");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(functions) << jendl;
    frustum(*this).enquire_functions(functions);
    j << static_cast<const void*>(functions) << jendl;
}

void KSV3_dimension_system::erase_all()
{
    KSV3_api_call call(*this, "KSV3_dimension_system::erase_all", "KSV3_erase_all");
    KSV3_journalling& j = call.record();
    j << jendl;
    m_implementation->expunge_graph_contents();
    j << jendl;
}

namespace {

KSV3_graph_api& api(const KSV3_dimension_system& system)
{
    return *system.implementation().graph_api();
}

} // namespace

g_node* KSV3_dimension_system::add_g(void* application)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::add_g", "KSV3_add_g");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(application) << jendl;
    g_node* result = KSV3_handle_of(api(*this).add_g(application, nullptr));
    j << static_cast<const void*>(application) << returning << static_cast<const void*>(result) << jendl;
    return result;
}

void KSV3_dimension_system::erase(g_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::erase", "KSV3_erase_g");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << jendl;
    api(*this).erase(KSV3_basic_of(node));
    j << static_cast<const void*>(node) << jendl;
}

int KSV3_dimension_system::list_g_nodes(int count, g_node** nodes, void** pointers)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::list_g_nodes", "KSV3_list_g_nodes");
    KSV3_journalling& j = call.record();
    j << count << static_cast<const void*>(nodes) << static_cast<const void*>(pointers) << jendl;
    static_assert(sizeof(g_node*) == sizeof(KSV3_basic_g_node*));
    const int result = api(*this).list_g_nodes(count, reinterpret_cast<KSV3_basic_g_node**>(nodes), pointers);
    KSV3_write_counted(j, count, reinterpret_cast<void* const*>(nodes), pointers, result);
    return result;
}

KSV3_g_node_status KSV3_dimension_system::status(g_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::status", "KSV3_status_g");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << jendl;
    const KSV3_g_node_status result = api(*this).status(KSV3_basic_of(node));
    j << static_cast<const void*>(node) << returning << result << jendl;
    return result;
}

void* KSV3_dimension_system::application_pointer(g_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::application_pointer", "KSV3_application_pointer_g");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << jendl;
    void* result = api(*this).application_pointer(KSV3_basic_of(node));
    j << static_cast<const void*>(node) << returning << static_cast<const void*>(result) << jendl;
    return result;
}

d_node* KSV3_dimension_system::add_info_d(void* application, g_node* first, g_node* second)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::add_info_d", "KSV3_add_info_d");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(application) << static_cast<const void*>(first) << static_cast<const void*>(second)
      << jendl;
    d_node* result = KSV3_handle_of(
        api(*this).add_info_d(application, KSV3_geometry_node_of(first), KSV3_geometry_node_of(second), nullptr));
    j << static_cast<const void*>(application) << static_cast<const void*>(first) << static_cast<const void*>(second)
      << returning << static_cast<const void*>(result) << jendl;
    return result;
}

d_node* KSV3_dimension_system::add_d(void* application, g_node* first, g_node* second)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::add_d", "KSV3_add_d");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(application) << static_cast<const void*>(first) << static_cast<const void*>(second)
      << jendl;
    d_node* result = KSV3_handle_of(
        api(*this).add_d(application, KSV3_geometry_node_of(first), KSV3_geometry_node_of(second), nullptr));
    j << static_cast<const void*>(application) << static_cast<const void*>(first) << static_cast<const void*>(second)
      << returning << static_cast<const void*>(result) << jendl;
    return result;
}

void KSV3_dimension_system::erase(d_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::erase", "KSV3_erase_d");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << jendl;
    api(*this).erase(KSV3_dimension_of(node));
    j << static_cast<const void*>(node) << jendl;
}

int KSV3_dimension_system::list_d_nodes(int count, d_node** nodes, void** pointers)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::list_d_nodes", "KSV3_list_d_nodes");
    KSV3_journalling& j = call.record();
    j << count << static_cast<const void*>(nodes) << static_cast<const void*>(pointers) << jendl;
    const int result = api(*this).list_d_nodes(count, reinterpret_cast<KSV3_d_node**>(nodes), pointers);
    KSV3_write_counted(j, count, reinterpret_cast<void* const*>(nodes), pointers, result);
    return result;
}

KSV3_d_node_status KSV3_dimension_system::status(d_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::status", "KSV3_status_d");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << jendl;
    const KSV3_d_node_status result = api(*this).status(KSV3_dimension_of(node));
    j << static_cast<const void*>(node) << returning << result << jendl;
    return result;
}

void* KSV3_dimension_system::application_pointer(d_node* node)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::application_pointer", "KSV3_application_pointer_d");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << jendl;
    void* result = api(*this).application_pointer(KSV3_dimension_of(node));
    j << static_cast<const void*>(node) << returning << static_cast<const void*>(result) << jendl;
    return result;
}

int KSV3_dimension_system::get_g_of_d(d_node* node, int count, g_node** nodes, void** pointers)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::get_g_of_d", "KSV3_get_g_of_d");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << count << static_cast<const void*>(nodes)
      << static_cast<const void*>(pointers) << jendl;
    const int result =
        api(*this).get_g_of_d(KSV3_dimension_of(node), count, reinterpret_cast<KSV3_basic_g_node**>(nodes), pointers);
    j << static_cast<const void*>(node);
    KSV3_write_counted(j, count, reinterpret_cast<void* const*>(nodes), pointers, result);
    return result;
}

int KSV3_dimension_system::get_d_of_g(g_node* node, int count, d_node** nodes, void** pointers)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::get_d_of_g", "KSV3_get_d_of_g");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << count << static_cast<const void*>(nodes)
      << static_cast<const void*>(pointers) << jendl;
    const int result =
        api(*this).get_d_of_g(KSV3_geometry_node_of(node), count, reinterpret_cast<KSV3_d_node**>(nodes), pointers);
    j << static_cast<const void*>(node);
    KSV3_write_counted(j, count, reinterpret_cast<void* const*>(nodes), pointers, result);
    return result;
}

int KSV3_dimension_system::get_g_of_g(g_node* node, int count, g_node** nodes, void** pointers)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::get_g_of_g", "KSV3_get_g_of_g");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << count << static_cast<const void*>(nodes)
      << static_cast<const void*>(pointers) << jendl;
    const int result = api(*this).get_g_of_g(KSV3_geometry_node_of(node), count,
                                             reinterpret_cast<KSV3_basic_g_node**>(nodes), pointers);
    j << static_cast<const void*>(node);
    KSV3_write_counted(j, count, reinterpret_cast<void* const*>(nodes), pointers, result);
    return result;
}

int KSV3_dimension_system::get_s_of_g(g_node* node, g_node** set, void** pointer)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::get_s_of_g", "KSV3_get_s_of_g");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << static_cast<const void*>(set) << static_cast<const void*>(pointer) << jendl;
    const int result =
        api(*this).get_s_of_g(KSV3_geometry_node_of(node), reinterpret_cast<KSV3_basic_g_node**>(set), pointer);
    j << static_cast<const void*>(node);
    contents(j, reinterpret_cast<void* const*>(set));
    contents(j, pointer) << returning << result << jendl;
    return result;
}

KSV3_task_outcome KSV3_dimension_system::run_single_task(void* tasks, int index)
{
    KSV3_api_call call(*this, nullptr, "KSV3_run_single_task");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(tasks) << index << jendl;
    const auto result =
        static_cast<KSV3_task_outcome>(idim(*this).run_single_task(static_cast<KSV3_int_task_manager*>(tasks), index));
    j << static_cast<const void*>(tasks) << index << returning << result << jendl;
    return result;
}

namespace {

// The host's label text as the system keeps it (null stays null): at most
// 255 characters, ended at the first control character, and a text that
// was longer ends in "..." after its first 252 characters.
class label_text {
public:
    explicit label_text(const char* text) : m_given(text != nullptr)
    {
        if (text == nullptr)
            return;
        const std::size_t length = std::strlen(text) + 1;
        const std::size_t kept = std::min(length, m_text.size());
        std::memcpy(m_text.data(), text, kept);
        m_text[kept - 1] = '\0';
        for (char& c : m_text) {
            const auto code = static_cast<unsigned char>(c);
            if (code == 0)
                break;
            if (code < 32 || code == 127) {
                c = '\0';
                break;
            }
        }
        if (length > m_text.size())
            std::memcpy(&m_text[252], "...", 3);
    }
    const char* get() const noexcept { return m_given ? m_text.data() : nullptr; }

private:
    std::array<char, 256> m_text{};
    bool m_given;
};

template <class Node>
void set_node_label(KSV3_dimension_system& system, const void* handle, Node* node, const char* tag, const char* text)
{
    const label_text label(text);
    KSV3_api_call call(system, "KSV3_dimension_system::set_label", tag);
    KSV3_journalling& j = call.record();
    quote(j << handle, label.get()) << jendl;
    system.implementation().graph_api()->set_label(node, label.get());
    quote(j << handle, label.get()) << jendl;
}

} // namespace

void KSV3_dimension_system::set_label(g_node* node, const char* text)
{
    set_node_label(*this, node, KSV3_basic_of(node), "KSV3_set_g_label", text);
}

void KSV3_dimension_system::set_label(d_node* node, const char* text)
{
    set_node_label(*this, node, static_cast<KSV3_v_node*>(KSV3_dimension_of(node)), "KSV3_set_d_label", text);
}

void KSV3_dimension_system::set_label(e_node* node, const char* text)
{
    set_node_label(*this, node, reinterpret_cast<KSV3_v_node*>(node), "KSV3_set_e_label", text);
}

void KSV3_dimension_system::set_label(p_node* node, const char* text)
{
    set_node_label(*this, node, reinterpret_cast<KSV3_basic_g_node*>(node), "KSV3_set_p_label", text);
}

void KSV3_dimension_system::set_label(r_node* node, const char* text)
{
    set_node_label(*this, node, reinterpret_cast<KSV3_v_node*>(node), "KSV3_set_r_label", text);
}

void KSV3_dimension_system::set_label(v_node* node, const char* text)
{
    set_node_label(*this, node, reinterpret_cast<KSV3_basic_g_node*>(node), "KSV3_set_v_label", text);
}

KSV3_outcome KSV3_dimension_system::use_bias(std::int32_t mask)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::use_bias", "KSV3_use_bias");
    KSV3_journalling& j = call.record();
    j << mask << jendl;
    idim(*this).set_use_solving_biases(mask);
    j << mask << returning << KSV3_OUTCOME_SUCCEEDED << jendl;
    return KSV3_OUTCOME_SUCCEEDED;
}

void KSV3_dimension_system::change_pointer(g_node* node, void* application)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::change_pointer", "KSV3_change_g_pointer");
    KSV3_journalling& j = call.record();
    j << static_cast<const void*>(node) << static_cast<const void*>(application) << jendl;
    idim(*this).change_app_pointer(KSV3_basic_of(node), application, nullptr);
    j << static_cast<const void*>(node) << static_cast<const void*>(application) << jendl;
}
