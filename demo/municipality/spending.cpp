// Everyday spending: payrolls, purchases and services on every sheet, each committed, liquidated and paid in its time.
//
// It leaves about a third of each sheet that is not payroll to the other areas, and the works (element 51) whole.
// What December does not finish is carried to the next year.
#include "demo/codes/despesas.h"
#include "demo/municipality/areas.h"
#include "demo/municipality/budget.h"
#include "demo/municipality/people.h"

namespace demo {
namespace {

constexpr int kPercentOfPayroll = 92;
constexpr int kPercentOfOthers = 66;

struct Withholding {
    const char* element;
    const char* balco;
    int perThousand;
};

constexpr Withholding kWithholdings[] = {
    {"11", "218810101", 110}, {"11", "218810104", 45}, {"01", "218810104", 30}, {"01", "218810115", 62},
    {"36", "218810102", 110}, {"36", "218810104", 75}, {"35", "218810104", 15}, {"39", "218810108", 30},
};

// Who is paid on the sheets whose creditor is always the same, by modality and element.
const std::map<QString, int> kFixedCreditors = {
    {"90.13", kInss},           {"91.13", kPrevidencia}, {"90.21", kBancoCredor}, {"90.71", kBancoCredor},
    {"90.47", kReceitaFederal}, {"50.43", kAssociacao},  {"71.70", kConsorcio},
};

QString Element(const FichaDespesa& ficha) {
    return ficha.catec.mid(7, 2);
}

bool IsPayroll(const FichaDespesa& ficha) {
    return ficha.catec.startsWith("3.1");
}

// The spending of one sheet.
class Routine : public std::enable_shared_from_this<Routine> {
public:
    Routine(Year& year, const FichaDespesa& ficha)
        : year_(year), books_(year.books), ficha_(ficha), conta_(books_.Banco(ficha.empresa, ficha.fonte)) {
        for (const Withholding& withholding : kWithholdings) {
            if (Element(ficha) == withholding.element)
                withheld_.push_back({books_.Extra(ficha.empresa, withholding.balco), withholding.perThousand});
        }
        // Fuel, whose codes end in 01 to 03, is bought only for the fleet.
        for (const NaturezaDeDespesa& natureza : NaturezasDeDespesa()) {
            const QString catec = natureza.catec;
            if (catec.startsWith(ficha.catec.left(10)) && !(Element(ficha) == "30" && catec.right(2) <= "03"))
                desdobros_ << catec.right(2);
        }
    }

    void Plan() {
        const int count = CommitmentsInYear();
        const Currency usual =
            ficha_.dotacao.MulDiv(IsPayroll(ficha_) ? kPercentOfPayroll : kPercentOfOthers, 100 * count);
        for (int index = 0; index < count; ++index) {
            // With fewer than twelve, neighbouring sheets take turns.
            const int mes = 1 + index * 12 / count + (count < 12 ? ficha_.numero % 2 : 0);
            const QDate day = IsPayroll(ficha_) ? books_.Dia(mes, 25) : year_.WorkingDay(mes);
            const Currency valor = year_.random.Around(usual, IsPayroll(ficha_) ? 4 : 30);
            year_.agenda.On(day, [self = shared_from_this(), day, valor] { self->Commit(day, valor); });
        }
    }

private:
    int CommitmentsInYear() const {
        const int perRegion = year_.IsOpenYear() ? year_.BySize(6, 42, 84) : year_.BySize(6, 12, 12);
        const int count = perRegion * (IsRegional(ficha_) ? 1 : year_.Scale());
        if (ficha_.cfpro.startsWith("28"))
            return 12;
        return IsPayroll(ficha_) ? (count + 11) / 12 * 12 : count;
    }

    // Null for what is bought on the market.
    std::optional<int> KnownCreditor() {
        if (const auto fixed = kFixedCreditors.find(ficha_.catec.mid(4, 5)); fixed != kFixedCreditors.end())
            return fixed->second;
        if (IsPayroll(ficha_))
            return ficha_.empresa;
        return Element(ficha_) == "14" || Element(ficha_) == "36" ? std::optional(year_.Person()) : std::nullopt;
    }

    Licitacao Procurement(Currency valor) {
        constexpr char kSmallPurchase[] = "02"; // Article 24, II.
        if (valor < 17'600_brl)
            return {.modalidade = "DISPENSA", .fundamento = kSmallPurchase};
        // Numbered from 5001, clear of the processes that the purchasing tables hold.
        return {"PREGÃO PRESENCIAL", QString("00%1/%2").arg(5'000 + ficha_.numero).arg(books_.Ano() % 100)};
    }

    void Commit(QDate day, Currency valor) {
        NovoEmpenho novo{.data = day, .ficha = ficha_, .valor = valor, .desdobro = year_.random.Pick(desdobros_)};
        const std::optional<int> credor = KnownCreditor();
        novo.credor = credor ? *credor : year_.Company();
        if (!credor)
            novo.licitacao = Procurement(valor);
        const Empenho empenho = Empenhar(books_, novo);

        QDate delivery = day.addDays(credor ? 0 : year_.random.Between(2, 20));
        // The FUNDEB's suppliers deliver within the year: the court's rules of its revenue annex take the liquidated
        // expense for the committed one that the education annex counts at the year's end.
        if (ficha_.empresa == kFundeb)
            delivery = std::min(delivery, books_.Dia(12, 31));
        const Documento documento = credor && !IsPayroll(ficha_) ? Documento::Recibo : Documento::Usual;
        const bool isShort = !credor && year_.random.Percent(6);
        year_.agenda.On(
            delivery, [=, self = shared_from_this()] { self->Receive(empenho, delivery, valor, documento, isShort); });
    }

    // When the delivery falls short, the rest of the commitment is annulled.
    void Receive(const Empenho& empenho, QDate day, Currency valor, Documento documento, bool isShort) {
        const Currency delivered = isShort ? valor.MulDiv(4, 5).Rounded() : valor;
        const Liquidacao liquidacao = Liquidar(books_, empenho, day, delivered, documento);
        if (isShort)
            AnularEmpenho(books_, empenho, day, valor - delivered);

        const bool isWages = IsPayroll(ficha_) && Element(ficha_) != "13";
        const QDate due = day.addDays(isWages ? 3 : year_.random.Between(7, 15));
        year_.agenda.On(due, [=, self = shared_from_this()] { self->Pay(liquidacao, due); });
    }

    void Pay(const Liquidacao& liquidacao, QDate day) {
        NovoPagamento pagamento{.data = day};
        for (const auto& [conta, perThousand] : withheld_)
            pagamento.retencoes.push_back({conta, liquidacao.valor.MulDiv(perThousand, 1'000).Rounded()});
        pagamento.saques = {{conta_, liquidacao.valor - Sum(pagamento.retencoes, &Retencao::valor)}};
        Pagar(books_, liquidacao, pagamento);
    }

    Year& year_;
    Books& books_;
    FichaDespesa ficha_;
    ContaBancaria conta_;
    std::vector<std::pair<ContaExtra, int>> withheld_;
    QStringList desdobros_;
};

} // namespace

void AddSpending(Year& year) {
    for (const FichaDespesa& ficha : year.books.Despesas()) {
        if (Element(ficha) != "51" && Element(ficha) != "99")
            std::make_shared<Routine>(year, ficha)->Plan();
    }
}

} // namespace demo
