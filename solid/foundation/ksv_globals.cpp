#include "solid/foundation/ksv_globals.h"

#include "solid/foundation/journal_file.h"
#include "solid/foundation/ksv_graph_globals.h"
#include "solid/foundation/ksv_partition_globals.h"
#include "solid/foundation/user_settings.h"

namespace {
constexpr char journal_tag[] = "KSV3";
}

KSV3_user_settings* KSV3_ksv_globals::user_settings() const
{
    return m_partition_globals->user_settings();
}
double KSV3_ksv_globals::resabs() const
{
    return user_settings()->resabs();
}
double KSV3_ksv_globals::resnor() const
{
    return user_settings()->resnor();
}
const KSV3_resolutions& KSV3_ksv_globals::resolutions() const
{
    return user_settings()->resolutions();
}

void KSV3_ksv_globals::set_resolutions(const KSV3_resolutions& resolutions)
{
    user_settings()->set_resolutions(resolutions);
}

void KSV3_ksv_globals::set_resolutions(double linear, double size)
{
    user_settings()->set_resolutions(linear, size);
}

KSV3_set_option_return KSV3_ksv_globals::option_default(std::int32_t key, std::int32_t* value) const
{
    return user_settings()->option_default(key, value);
}

KSV3_set_option_return KSV3_ksv_globals::option_state(std::int32_t key, std::int32_t* value) const
{
    return user_settings()->option_state(key, value);
}

KSV3_set_option_return KSV3_ksv_globals::set_option2(std::int32_t key, std::int32_t value)
{
    return user_settings()->set_option2(key, value);
}

void KSV3_ksv_globals::set_option(KSV3_option option)
{
    user_settings()->set_option(option);
}

KSV3_outcome KSV3_ksv_globals::set_application_data_checking(std::int32_t mode)
{
    return user_settings()->set_application_data_checking(mode);
}

void KSV3_ksv_globals::set_minimum_partition_chunk_size(std::uint64_t size)
{
    user_settings()->set_minimum_partition_chunk_size(size);
}

void KSV3_ksv_globals::set_p3_mode(bool on)
{
    user_settings()->set_p3_mode(on);
}

void KSV3_ksv_globals::set_user_settings(const KSV3_user_settings& settings)
{
    m_partition_globals->set_user_settings(settings);
}

bool KSV3_ksv_globals::journalling_and_application_data_checking_is_checking(std::int32_t mode) const
{
    return user_settings()->application_data_checking_is_checking(mode) &&
           m_graph_globals->jfile(idim_sys()) != nullptr;
}

void KSV3_ksv_globals::journal_warning(const char* text) const
{
    m_graph_globals->jfile(idim_sys())->write_warning(journal_tag, text);
}
