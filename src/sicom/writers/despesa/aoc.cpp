// AOC: the month's budget amendments, by plan action, with the amounts authorised before and after each one, and
// for the prefecture the laws that authorised them and the decrees that cite none.

#include "platform/base/grouped.h"
#include "sicom/generation/remessa.h"
#include "sicom/writers/escritores.h"

#include <QHash>

#include <tuple>

namespace sicom {
namespace {

// Nenhum is a sheet whose CREDITO is null, which no test of the kind of credit admits.
enum class Credito { Ordinario, Especial, Extraordinario, Outro, Nenhum };

struct Ficha {
    int numero = 0;
    bool orcamentaria = false; // Of the year's budget, not an extra-budget sheet.
    // Programme, organ, unit, function, subfunction and project: the action.
    std::tuple<QString, QString, QString, QString, QString, QString> acao;
    QString elemento; // Category, group, modality and element.
    QString fonte;    // Source group and source.
    QString vingrupo;
    Currency dotacao;
    Credito credito = Credito::Outro;

    // With an appropriation of its own, or an ordinary credit that has none.
    bool Ordinaria() const { return !dotacao.IsZero() || credito == Credito::Ordinario; }
    bool SemDotacao(Credito de) const { return dotacao.IsZero() && credito == de; }
    auto Elemento() const { return std::tuple_cat(acao, std::tuple(elemento)); }
    auto Fonte() const { return std::tuple_cat(acao, std::tuple(elemento, fonte, vingrupo)); }
};

struct Decreto {
    int codigo = 0;
    int numero = 0; // DECRETONUM, which the suite keeps as text; 0 when it is no number.
    QString lei;
    QDate dataDaLei;
    QDate data;

    bool SemLei() const {
        bool numero = false;
        return lei.isEmpty() || (lei.toLongLong(&numero) == 0 && numero) || !dataDaLei.isValid();
    }
};

struct Alteracao {
    int nlanc = 0;
    const Ficha* ficha = nullptr;
    const Decreto* decreto = nullptr; // Null when it cites none.
    QDate data;
    Currency valor;
    int ie = 0; // 1 to 4 open or add credit, 8 and 9 move it.

    bool AbreCredito() const { return ie >= 1 && ie <= 4; }
    bool Remaneja() const { return ie == 8 || ie == 9; }
};

constexpr char kFichas[] = R"(
    SELECT F.FICHA, F.EXTRA, F.PROGRAMA, O.CODAUDESP AS ORGAO, U.CODAUDESP AS UNIDADE, F.FUNCAO, F.SUBFUNCAO,
           F.PROJATIV, F.CATEGORIA || F.GRUPO || F.MODALIDADE || F.ELEMENTO AS ELEMENTO, F.FONGRUPO, F.FONCODIGO,
           F.VINGRUPO, COALESCE(F.DOTAC, 0) AS DOTAC, F.CREDITO
    FROM DESDIS F
    JOIN TABEMPRESA O ON O.EMPRESA = F.EMPRESA
    JOIN TABUNIDADE U ON U.CODLO = F.CODLO
    WHERE F.EMPRESA = :entidade
    ORDER BY F.FICHA)";

constexpr char kAlteracoes[] = R"(
    SELECT A.NLANC, A.FICHA, A.DECRETO, A.DTLAN, A.VALOR, A.IE
    FROM DESALD A JOIN DESDIS F ON F.FICHA = A.FICHA
    WHERE F.EMPRESA = :entidade AND A.DTLAN BETWEEN :inicioDoAno AND :fim
    ORDER BY A.DTLAN, A.NLANC)";

constexpr char kDecretos[] = "SELECT DECRETO, DECRETONUM, LEI, DTLEI, DTLAN FROM CADDECRETO ORDER BY DECRETO";

struct Autorizacao {
    Currency percentual;
    bool orcamentaria = false;
};

class AlteracoesDoAno {
public:
    explicit AlteracoesDoAno(Remessa& remessa) : mes_(remessa.mes), inicio_(remessa.periodo.first) {
        static const QHash<QString, Credito> kCreditos = {
            {"OR", Credito::Ordinario}, {"ES", Credito::Especial}, {"EX", Credito::Extraordinario}};
        const Period ano = Period::Year(remessa.exercicio);
        const db::Parameters doAno{{"inicioDoAno", ano.first}};
        for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kFichas))) {
            fichas_.try_emplace(row.Int("FICHA"),
                                Ficha{.numero = row.Int("FICHA"),
                                      .orcamentaria = row.Text("EXTRA") == "N",
                                      .acao = {row.Text("PROGRAMA"), row.Text("ORGAO"), row.Text("UNIDADE"),
                                               row.Text("FUNCAO"), row.Text("SUBFUNCAO"), row.Text("PROJATIV")},
                                      .elemento = row.Text("ELEMENTO"),
                                      .fonte = row.Text("FONGRUPO") + row.Text("FONCODIGO"),
                                      .vingrupo = row.Text("VINGRUPO"),
                                      .dotacao = row.Money("DOTAC"),
                                      .credito = row.IsNull("CREDITO")
                                                     ? Credito::Nenhum
                                                     : kCreditos.value(row.Text("CREDITO").trimmed(), Credito::Outro)});
        }
        for (const db::Row& row : remessa.conexao.Query(kDecretos)) {
            bool numerico = false;
            const int numero = row.Text("DECRETONUM").trimmed().toInt(&numerico);
            decretos_.try_emplace(row.Int("DECRETO"),
                                  Decreto{row.Int("DECRETO"), numerico ? numero : 0, row.Text("LEI").trimmed(),
                                          row.Date("DTLEI"), row.Date("DTLAN")});
        }
        for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kAlteracoes, doAno))) {
            // A sheet whose organ or unit is missing is left out of the file, its amendments with it.
            const auto ficha = fichas_.find(row.Int("FICHA"));
            if (ficha == fichas_.end())
                continue;
            const auto decreto = decretos_.find(row.Int("DECRETO"));
            alteracoes_.push_back({row.Int("NLANC"), &ficha->second,
                                   decreto == decretos_.end() ? nullptr : &decreto->second, row.Date("DTLAN"),
                                   row.Money("VALOR"), row.Int("IE")});
            if (alteracoes_.back().data < inicio_)
                comAnteriores_.insert(ficha->first);
        }
        for (const db::Row& row :
             remessa.conexao.Query("SELECT LEI, AUTPERC, LEI_ORCAMENTO FROM AUTORCAM ORDER BY LEI")) {
            autorizacoes_.try_emplace(row.Text("LEI").trimmed(), Autorizacao{row.Money("AUTPERC")});
            if (row.Text("LEI_ORCAMENTO") == "S")
                leisOrcamentarias_.insert(row.Text("LEI").trimmed());
        }
        orcamento_ = remessa.conexao.Scalar("SELECT SUM(DOTAC) FROM DESORC").Money();
    }

    const std::vector<Alteracao>& Todas() const { return alteracoes_; }
    const std::map<int, Ficha>& Fichas() const { return fichas_; }
    const std::map<int, Decreto>& Decretos() const { return decretos_; }
    int Mes() const { return mes_; }
    bool DoMes(const Alteracao& a) const { return a.data.month() == mes_ && a.data >= inicio_; }
    bool AntesDoMes(QDate data) const { return data < inicio_; }
    bool TemAnteriores(const Ficha& ficha) const { return comAnteriores_.contains(ficha.numero); }
    const Autorizacao* AutorizacaoDe(const QString& lei) const {
        const auto autorizacao = autorizacoes_.find(lei);
        return autorizacao == autorizacoes_.end() ? nullptr : &autorizacao->second;
    }
    bool LeiOrcamentaria(const QString& lei) const { return leisOrcamentarias_.contains(lei); }
    Currency Orcamento() const { return orcamento_; }

private:
    int mes_;
    QDate inicio_;
    std::map<int, Ficha> fichas_;
    std::map<int, Decreto> decretos_;
    std::vector<Alteracao> alteracoes_;
    std::set<int> comAnteriores_;
    std::map<QString, Autorizacao> autorizacoes_;
    std::set<QString> leisOrcamentarias_;
    Currency orcamento_;
};

// The court's kind of amendment. A special credit opened this year is told apart from one reopened.
QString TipoDaAlteracao(const Alteracao& a, const AlteracoesDoAno& ano) {
    const Ficha& f = *a.ficha;
    constexpr const char* kPorIe[] = {"", "3", "2", "1", "4"};
    constexpr const char* kNovoPorIe[] = {"", "7", "6", "5", "8"};
    if (a.AbreCredito() && a.valor.IsPositive()) {
        if (f.Ordinaria())
            return kPorIe[a.ie];
        if (f.SemDotacao(Credito::Especial))
            return ano.TemAnteriores(f) ? kPorIe[a.ie] : kNovoPorIe[a.ie];
    }
    if (a.AbreCredito() && a.valor.IsNegative())
        return "9";
    if (f.SemDotacao(Credito::Extraordinario))
        return "11";
    if (a.Remaneja() && a.valor.IsPositive())
        return "13";
    if (a.Remaneja() && a.valor.IsNegative())
        return "14";
    return {};
}

// What the court calls the balance before an amendment: the appropriation and the amendments of decrees up to
// its own, as far as its month. `incluida` counts the amendment itself, for the balance after it.
template <typename Mesmo>
Currency Saldo(const Alteracao& a, const AlteracoesDoAno& ano, Mesmo mesmo, bool incluida) {
    Currency saldo;
    for (const auto& [numero, ficha] : ano.Fichas()) {
        if (mesmo(ficha))
            saldo += ficha.dotacao;
    }
    const int decreto = a.decreto->numero;
    for (const Alteracao& z : ano.Todas()) {
        if (!z.decreto || !mesmo(*z.ficha) || z.data.month() > a.data.month())
            continue;
        const int outro = z.decreto->numero;
        const bool antes = incluida ? z.nlanc <= a.nlanc : z.nlanc < a.nlanc;
        const bool depois = incluida ? z.nlanc >= a.nlanc : z.nlanc > a.nlanc;
        if ((antes && outro <= decreto) || (depois && outro < decreto))
            saldo += z.valor;
    }
    return saldo;
}

// An ordinary sheet without appropriation, in an element and source that has none, is first opened with zeros. A
// sheet that names no kind of credit is not opened so.
bool AbreFontePrimeiro(const Alteracao& a, const AlteracoesDoAno& ano) {
    const Ficha& f = *a.ficha;
    if (!f.orcamentaria || !f.dotacao.IsZero() || f.credito == Credito::Especial ||
        f.credito == Credito::Extraordinario || f.credito == Credito::Nenhum)
        return false;
    const auto mesmaFonte = [&](const Ficha& outra) {
        return outra.acao == f.acao && outra.elemento == f.elemento && outra.fonte == f.fonte;
    };
    for (const auto& [numero, ficha] : ano.Fichas()) {
        if (mesmaFonte(ficha) && !ficha.dotacao.IsZero())
            return false;
    }
    for (const Alteracao& x : ano.Todas()) {
        if (x.decreto && mesmaFonte(*x.ficha) && x.ficha->dotacao.IsZero() && x.decreto->codigo < a.decreto->codigo &&
            x.data <= a.data)
            return false;
    }
    return true;
}

using Acao = decltype(Ficha::acao);

Campo CamposDaAcao(const Acao& acao) {
    const auto& [programa, orgao, unidade, funcao, subfuncao, projativ] = acao;
    return Junta({N(4, programa), N(2, orgao), N(2, unidade), N(2, funcao), N(3, subfuncao), N(4, projativ)});
}

void EscreveAcoes(Arquivo& arquivo, const AlteracoesDoAno& ano) {
    Grouped<Acao, const Alteracao*> porAcao;
    std::set<Acao> comAlteracao;
    std::map<Acao, std::pair<Currency, Currency>> saldos; // Before the month, and at its end.
    for (const auto& [numero, ficha] : ano.Fichas()) {
        if (ficha.orcamentaria) {
            saldos[ficha.acao].first += ficha.dotacao;
            saldos[ficha.acao].second += ficha.dotacao;
        }
    }
    for (const Alteracao& a : ano.Todas()) {
        if (!a.ficha->orcamentaria)
            continue;
        if (ano.AntesDoMes(a.data))
            saldos[a.ficha->acao].first += a.valor;
        saldos[a.ficha->acao].second += a.valor;
        if (ano.DoMes(a)) {
            comAlteracao.insert(a.ficha->acao);
            // Without a decree it changes the balances and has no record of its own.
            if (a.decreto)
                porAcao.Add(a.ficha->acao, &a);
        }
    }

    QDate anterior;
    int numero = 0;
    for (const Acao& acao : comAlteracao) {
        arquivo.EscreveLinha(10,
                             {CamposDaAcao(acao), V(13, saldos[acao].first), V(13, saldos[acao].second), Brancos(35)});
        for (const Alteracao* a : porAcao[acao]) {
            // The number starts again with every new date, and runs on across actions.
            numero = a->data == anterior ? numero + 1 : 1;
            anterior = a->data;
            const Campo chave = Junta({CamposDaAcao(acao), N(6, a->ficha->elemento), DSBarra(a->data), N(3, numero)});
            if (AbreFontePrimeiro(*a, ano)) {
                arquivo.EscreveLinha(
                    11, {chave, N(2, 16), V(13, Currency()), V(13, Currency()), V(13, Currency()), Brancos(3)});
                arquivo.EscreveLinha(12, {chave, N(2, 16), N(3, a->ficha->fonte), V(13, Currency()), V(13, Currency()),
                                          V(13, Currency())});
            }
            const QString tipo = TipoDaAlteracao(*a, ano);
            const auto mesmoElemento = [&](const Ficha& f) { return f.Elemento() == a->ficha->Elemento(); };
            const auto mesmaFonte = [&](const Ficha& f) { return f.Fonte() == a->ficha->Fonte(); };
            arquivo.EscreveLinha(11,
                                 {chave, N(2, tipo), V(13, a->valor.Abs()), V(13, Saldo(*a, ano, mesmoElemento, false)),
                                  V(13, Saldo(*a, ano, mesmoElemento, true)), Brancos(3)});
            arquivo.EscreveLinha(12,
                                 {chave, N(2, tipo), N(3, a->ficha->fonte), V(13, a->valor.Abs()),
                                  V(13, Saldo(*a, ano, mesmaFonte, false)), V(13, Saldo(*a, ano, mesmaFonte, true))});
        }
    }
}

// Who authorised an amendment: the budget law or a law of its own ('90'), a law for a special credit opened this
// year ('91'), or the law behind a reallocation ('92').
QString TipoDeRegistroDaLei(const Alteracao& a, const AlteracoesDoAno& ano) {
    const Ficha& f = *a.ficha;
    if (a.AbreCredito() && f.Ordinaria())
        return "90";
    if (a.AbreCredito() && f.SemDotacao(Credito::Especial))
        return ano.TemAnteriores(f) ? "90" : "91";
    return a.Remaneja() && a.valor.IsNegative() ? "92" : QString();
}

struct LeiDoMes {
    QString tipo;
    QString numero;
    QDate data;
    Currency autorizado;

    friend bool operator<(const LeiDoMes& a, const LeiDoMes& b) {
        return std::tie(a.tipo, a.numero, a.data, a.autorizado) < std::tie(b.tipo, b.numero, b.data, b.autorizado);
    }
};

// The law's number followed by the two last digits of its year, in eight digits.
QString NumeroDaLei(const Decreto& decreto) {
    if (decreto.lei.isEmpty() || !decreto.dataDaLei.isValid())
        return {};
    const QString numero = decreto.lei + QString::number(decreto.dataDaLei.year()).mid(2, 2);
    return numero.size() > 8 ? numero.left(8) : numero.rightJustified(8, u'0');
}

Currency Autorizado(const Decreto& decreto, const QString& tipo, const AlteracoesDoAno& ano) {
    const Autorizacao* autorizacao = ano.AutorizacaoDe(decreto.lei);
    if (autorizacao && autorizacao->percentual.IsPositive()) {
        // The budget's hundredth in whole cents, the rest dropped, as the court has always received it.
        const Currency centesimo = Currency::FromCents(ano.Orcamento().ToScaled(2) / 100);
        return centesimo * autorizacao->percentual;
    }
    Currency autorizado;
    for (const Alteracao& z : ano.Todas()) {
        if (z.decreto && z.decreto->lei == decreto.lei && z.decreto->data.month() == decreto.data.month() &&
            z.valor.IsPositive() && TipoDeRegistroDaLei(z, ano) == tipo)
            autorizado += z.valor;
    }
    return autorizado;
}

// A special credit's law is reported once, with the first decree under it, unless it is the budget law.
bool JaCitada(const Decreto& decreto, const AlteracoesDoAno& ano, const std::map<int, Decreto>& decretos) {
    if (ano.LeiOrcamentaria(decreto.lei))
        return false;
    for (const auto& [codigo, outro] : decretos) {
        if (codigo != decreto.codigo && outro.lei == decreto.lei && outro.data.isValid() &&
            outro.data.month() <= ano.Mes())
            return true;
    }
    return false;
}

void EscreveLeis(Arquivo& arquivo, const AlteracoesDoAno& ano, const std::map<int, Decreto>& decretos) {
    std::set<LeiDoMes> leis;
    for (const Alteracao& a : ano.Todas()) {
        if (!a.decreto || a.decreto->data.month() != ano.Mes() || ano.AntesDoMes(a.decreto->data))
            continue;
        const QString tipo = TipoDeRegistroDaLei(a, ano);
        if (tipo.isEmpty() || (tipo == "91" && JaCitada(*a.decreto, ano, decretos)))
            continue;
        const QString numero = NumeroDaLei(*a.decreto);
        if (tipo == "90" && (numero.isEmpty() || numero == "00000000"))
            continue;
        leis.insert({tipo, numero, a.decreto->dataDaLei, Autorizado(*a.decreto, tipo, ano)});
    }
    for (const LeiDoMes& lei : leis) {
        arquivo.EscreveLinha(lei.tipo.toInt(), {N(8, lei.numero), N(8, lei.data.toString("ddMMyyyy")),
                                                V(13, lei.autorizado), Brancos(49)});
    }
}

// Decrees that cite no law, by the kind of credit they open.
void EscreveDecretosSemLei(Arquivo& arquivo, const AlteracoesDoAno& ano, const std::map<int, Decreto>& decretos) {
    for (const auto& [codigo, decreto] : decretos) {
        if (!decreto.SemLei())
            continue;
        bool doMes = false;
        bool ordinario = false;
        bool especial = false;
        bool extraordinario = false;
        Currency valor;
        for (const Alteracao& a : ano.Todas()) {
            if (a.decreto != &decreto || !a.AbreCredito())
                continue;
            doMes = doMes || ano.DoMes(a);
            ordinario = ordinario || (a.ficha->orcamentaria && a.ficha->Ordinaria());
            especial = especial || a.ficha->SemDotacao(Credito::Especial);
            extraordinario = extraordinario || a.ficha->SemDotacao(Credito::Extraordinario);
            if (a.valor.IsPositive())
                valor += a.valor;
        }
        if (!doMes)
            continue;
        const QString credito = ordinario ? "1" : especial ? "2" : extraordinario ? "3" : "";
        arquivo.EscreveLinha(94, {N(4, decreto.numero), N(2, decreto.data.year() % 100), DSBarra(decreto.data),
                                  V(13, valor), N(1, credito), Brancos(50)});
    }
}

} // namespace

void GeraAOC(Remessa& remessa, Arquivo& arquivo) {
    const AlteracoesDoAno ano(remessa);
    if (std::ranges::none_of(ano.Todas(), [&](const Alteracao& a) { return ano.DoMes(a) && a.ficha->orcamentaria; }))
        return;
    EscreveAcoes(arquivo, ano);
    remessa.reg90AOC = false;
    if (remessa.conexao.Scalar(remessa.Sql("SELECT TIPO FROM TABEMPRESA WHERE EMPRESA = :entidade")).Text() != "1")
        return;
    EscreveLeis(arquivo, ano, ano.Decretos());
    EscreveDecretosSemLei(arquivo, ano, ano.Decretos());
    remessa.reg90AOC = true;
}

} // namespace sicom
