#pragma once
// The journalled registration and enquiry of a call-back table, shared by
// the facades that take one.

#include "kernel/api/qv_journal_values.h"

// Registration journals the table by content in both lines.
template <class Register, class Registration>
inline TPX_OUTCOME register_table(TPX_journal_file* jfile, const char* tag, const void* facade, Register* table,
                                  Registration registration)
{
    QV_JOURNAL entry(jfile, tag, facade);
    contents(entry, table) << jendl;
    if (table)
        registration(*table);
    contents(entry, table) << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}

// Enquiry journals the address in the call line and the content after.
template <class Register, class Registry>
inline TPX_OUTCOME enquire_table(TPX_journal_file* jfile, const char* tag, const void* facade, Register* table,
                                 const Registry* registry)
{
    QV_JOURNAL entry(jfile, tag, facade);
    entry << static_cast<const void*>(table) << jendl;
    if (table)
        registry->enquire_registered(table);
    contents(entry, static_cast<const Register*>(table)) << returning << TPX_OUTCOME_OK << jendl;
    return TPX_OUTCOME_OK;
}
