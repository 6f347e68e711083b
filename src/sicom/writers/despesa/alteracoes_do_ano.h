// The year's budget amendments of the entity up to the month, with the sheets they change, the decrees behind them
// and the laws that authorise them, as the budget amendments file reports them.
#pragma once

#include "platform/values/currency.h"

#include <QDate>
#include <QString>

#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace sicom {

class Remessa;

namespace orcamento {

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

// What a law lets the budget be amended by, as a share of it.
struct Autorizacao {
    Currency percentual;
};

// Loaded whole for the year, since the balance before an amendment counts every amendment before it.
class AlteracoesDoAno {
public:
    explicit AlteracoesDoAno(Remessa& remessa);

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

} // namespace orcamento
} // namespace sicom
