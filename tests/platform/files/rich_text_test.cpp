#include "platform/files/rich_text.h"

#include "platform/base/error.h"
#include "tests/support/printing.h"

namespace {

TEST(RichText, ReadsAsPlainText) {
    const std::pair<const char*, const char*> cases[] = {
        {"INSERIR TEXTO\r\n{livre}", "INSERIR TEXTO\n{livre}"},
        {R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\*\generator x;}\pard\f0 A\'e7\'e3o \'96 \{1\}\par\par fim\par })",
         "Ação – {1}\n\nfim"},
        {R"({\rtf1 \u8364?1 {\uc2\u231\'3f\'3f}a\u-1279 ?})", "€1 çaﬁ"},
        {R"({\rtf1 a\tab b\line c{\pict\bin3 }}}}d})", "a\tb\ncd"},
        {R"({\rtf1\trowd a\cell b\cell\row c})", "a\tb\t\nc"},
    };
    for (const auto& [source, text] : cases)
        EXPECT_EQ(ReadRichText(source).PlainText(), text) << source;
}

TEST(RichText, KeepsFormatWithinItsGroup) {
    const RichText text = ReadRichText(R"({\rtf1\qc\fs24 a{\b\i b\b0 c}d\par\pard\plain\ul e})");
    ASSERT_EQ(text.paragraphs.size(), 2U);
    EXPECT_EQ(text.paragraphs[0].alignment, RichText::Alignment::Center);
    EXPECT_EQ(text.paragraphs[1].alignment, RichText::Alignment::Left);
    std::vector<RichText::Format> formats;
    for (const RichText::Paragraph& paragraph : text.paragraphs) {
        for (const RichText::Span& span : paragraph.spans)
            formats.push_back(span.format);
    }
    const std::vector<RichText::Format> expected = {{.size = 12},
                                                    {.bold = true, .italic = true, .size = 12},
                                                    {.italic = true, .size = 12},
                                                    {.size = 12},
                                                    {.underline = true}};
    EXPECT_EQ(formats, expected);
}

TEST(RichText, RefusesDamage) {
    for (const char* source : {R"({\rtf1 {\b cortado})", R"({\rtf1 \'zz})", R"({\rtf1 \bin99999 x})", R"({\rtf1 \)"})
        EXPECT_THROW(ReadRichText(source), Error) << source;
}

} // namespace
