/*
 * Checks at compile time that the document table and the board's content agree on the question and
 * answer documents, and stops the build otherwise.
 */
#include "documents/catalogue.h"

#include "content/board_content.h"

namespace documents {

namespace {

// The board's question and answer documents are the content's.
constexpr bool kindsAgreeWithTheContent()
{
    std::size_t questions = 0, answers = 0;
    for (const auto& d : kDocuments) {
        // The control name alone is not enough: Form3 has an OLE1 too.
        const bool board = std::string_view(d.window) == "Form1";
        const bool question = board && content::isQuestionDocument(d.control);
        const bool answer = board && content::isAnswerDocument(d.control);
        if (question != (d.kind == Kind::Question) || answer != (d.kind == Kind::Answer))
            return false;
        questions += question;
        answers += answer;
    }
    // The loop sees only the table's rows; the counts reveal a content entry that has no row.
    return questions == content::questionCells().size() && answers == content::blankAnswers().size();
}
static_assert(kindsAgreeWithTheContent(), "a question or answer document the content does not know, or a missing one");

} // namespace

} // namespace documents
