#include "demo/generator.h"

#include "demo/municipality/areas.h"
#include "platform/base/progress.h"
#include "platform/db/transaction.h"
#include "platform/values/dates.h"

#include <deque>

namespace demo {
namespace {

class Generator {
public:
    Generator(const SuiteFolder& folder, const Recipe& recipe, Progress& progress)
        : folder_(folder), recipe_(recipe), progress_(progress), pcasp_(folder.Pcasp()) {}

    void Run() {
        db::Connection closed(folder_.Exercise(kClosedYear));
        Books closedBooks(closed);
        Keep(closedBooks, nullptr, true);
        const Posicao posicao = PosicaoFinal(closedBooks);

        db::Connection open(folder_.Exercise(kOpenYear));
        Books openBooks(open);
        Keep(openBooks, &posicao, recipe_.movements);
    }

private:
    void Keep(Books& books, const Posicao* closedYear, bool movements) {
        progress_.Begin(QString("Exercício de %1").arg(books.Ano()), 14);
        Agenda agenda(books.Ano());
        std::deque<Year> years;
        Step(books, [&] {
            for (const Area& area : Areas()) {
                if (area.years == Years::Both || books.Ano() == kOpenYear)
                    area.add(years.emplace_back(books, agenda, RandomOf(area, books), recipe_.size, folder_, pcasp_,
                                                closedYear));
            }
        });
        if (!movements)
            return;
        for (int mes = 1; mes <= 12; ++mes)
            Step(books, [&] { agenda.RunUntil(Period::Month(books.Ano(), mes).last); });
        Step(books, [&] { EncerrarExercicio(books); });
    }

    // People and companies are the same in both years; what they do is not.
    Random RandomOf(const Area& area, const Books& books) const {
        const std::string stream = area.name + (area.sameEachYear ? "" : std::to_string(books.Ano()));
        return {recipe_.seed, stream};
    }

    void Step(Books& books, const std::function<void()>& work) {
        db::Transaction transaction(books.Database());
        work();
        transaction.Commit();
        progress_.Advance();
    }

    const SuiteFolder& folder_;
    const Recipe& recipe_;
    Progress& progress_;
    db::Connection pcasp_;
};

} // namespace

SuiteFolder MakeSuite(const QString& path, const Recipe& recipe, Progress& progress) {
    progress.Begin("Criando as bases de dados");
    const SuiteFolder folder = SuiteFolder::Create(path, recipe.schema);
    Generator(folder, recipe, progress).Run();
    return folder;
}

} // namespace demo
