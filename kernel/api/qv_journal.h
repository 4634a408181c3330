#pragma once
// One journalled call in writing. Values are streamed into the entry as
// blank-separated tokens; the first token of a line writes the line's prefix
// (command number, indentation, object, running task, tag) and jendl ends it.
// An entry built on a null journal file writes nothing and costs one test per
// value.

class TPX_journal_file;
struct TPX_TASK;

class QV_JOURNAL {
public:
    using manipulator = QV_JOURNAL& (*)(QV_JOURNAL&);

    // Counts itself into the file's nesting while it lives.
    QV_JOURNAL(TPX_journal_file* file, const char* tag, const void* object, bool comment = false);
    ~QV_JOURNAL();
    QV_JOURNAL(const QV_JOURNAL&) = delete;
    // Takes every field of other; the nesting of the files is left alone.
    QV_JOURNAL& operator=(const QV_JOURNAL& other);

    // 1 when the entry has no journal file.
    int fail() const { return file == nullptr ? 1 : 0; }
    int operator!() const { return fail(); }

    // Writes one token of length characters.
    QV_JOURNAL& write(const char* text, int length);
    QV_JOURNAL& write(const char* text);
    // The next token follows the previous one without a blank.
    void glue();

    // Stops a running time measurement, then applies the manipulator.
    QV_JOURNAL& operator<<(manipulator apply);

    // Warning and information messages about the last calls, written between
    // lines; calls < 1 names no call.
    QV_JOURNAL& application_error_message(TPX_journal_file* jfile, const char* text, int calls);
    QV_JOURNAL& application_info_message(TPX_journal_file* jfile, const char* text, int calls);
    // A comment line "# text more".
    bool comment(const char* text, const char* more);

    // Marks the task being run on this thread, so that its lines name it.
    void set_current_task(const TPX_TASK* task);
    // The rule behind set_current_task, also applied when a journal starts.
    static void set_thread_task(const TPX_TASK* task);

    TPX_journal_file* journal_file() const { return file; }
    int command_number() const { return number; }

    friend QV_JOURNAL& jendl(QV_JOURNAL& entry);
    friend QV_JOURNAL& returning(QV_JOURNAL& entry);

private:
    void begin_entry();
    void stop_timing();
    void message(TPX_journal_file* jfile, const char* text, int calls, const char* one, const char* many,
                 const char* none);

    TPX_journal_file* file;
    const char* tag;
    const void* object;
    int number;
    int line_state;
    bool is_comment;
    double elapsed;
    bool have_elapsed;
    bool timing;
};

// Manipulators.
QV_JOURNAL& jendl(QV_JOURNAL& entry);     // ends the line
QV_JOURNAL& returning(QV_JOURNAL& entry); // ") :" then the results follow
QV_JOURNAL& address(QV_JOURNAL& entry);   // "&" glued to the next token
QV_JOURNAL& glue(QV_JOURNAL& entry);      // the next token follows without a blank
