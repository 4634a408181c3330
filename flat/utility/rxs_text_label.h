#pragma once
// RXS_text_label: a short single-line text label. Text is cut at its first
// control character; a label too long for 255 characters keeps its first
// 252 and ends in "...".

class RXS_text_label {
public:
    static constexpr int max_label_buffer_size = 256;

    RXS_text_label() = default;
    virtual ~RXS_text_label();
    RXS_text_label(const RXS_text_label&) = delete;
    RXS_text_label& operator=(const RXS_text_label&) = delete;

    // The label, or null when there is none.
    const char* get_text_label() const { return m_text; }
    // A null or empty text removes the label.
    void set_text_label(const char* text);

private:
    char* m_text = nullptr;
};
