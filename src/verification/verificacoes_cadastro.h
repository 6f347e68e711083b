// The registry checks of the state courts: whether a source of funds, an application code, a function or a
// composition is one that the court of the client's state accepts in the exercise, with the look-ups, choice lists,
// chart test and error lists that go with them. One object serves one entity of the open books.
//
// The state (CADCLI.EST, upper-cased) chooses the rules and the exercise (CADCLI.MEXER) the code list; both are read
// once, at construction. A check answers true when the code is acceptable. A code that must be read as a whole number
// and is not one raises an Error that quotes it; a check never answers false for it. A failing query raises its
// database error; the object stays usable after either.
#pragma once

#include "platform/db/sql.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class TDM;
namespace db {
class Connection;
}

namespace verification {

struct Cliente;

// Entries "FRG=1", "FRC=…" and "VINGRUPO=…" that narrow the revenue-source binding; other entries are ignored.
using FiltrosVinculo = QStringList;

class TVerificacoesCadastro {
public:
    // Reads MEXER, EST, CGC, PCASP and CORR_EXTRA of CADCLI. `empresa` is the entity code, empty for every entity;
    // `utilizaPlanoPadrao` whether the client's chart follows the national standard (TDM::UsaMCASP).
    TVerificacoesCadastro(TDM& dm, QString empresa, bool utilizaPlanoPadrao);
    // For the client's own entity and the chart flag of the open books.
    explicit TVerificacoesCadastro(TDM& dm);

    // The books, through the TDM's connections and login.
    TDM& Dm() const { return dm_; }
    db::Connection& Conexao() const;
    db::Connection& ConexaoPCASP() const;
    // The books of the exercise before this one; null when there are none.
    std::unique_ptr<db::Connection> AbreConexaoAnoAnterior() const;

    const QString& Empresa() const { return empresa_; }
    const QString& Mexer() const { return mexer_; }
    const QString& UF() const { return uf_; }
    const QString& CGC() const { return cgc_; }
    const QString& CORR_EXTRA() const { return corrExtra_; }
    const QString& PCASP() const { return pcasp_; }
    bool UtilizaPlanoPadrao() const { return utilizaPlanoPadrao_; }
    // MEXER as a whole number; raises an Error that quotes it when it is none.
    int Exercicio() const;

    // Seeds, cleans and renumbers the source-of-funds tables for the client's state and exercise (fontes/). A failure
    // is shown and kept in Erros; a run without one leaves Erros as it was.
    void ATUALIZA_FONTES();

    // The last failure of the table-seeding routine; empty until it fails.
    QString Erros() const { return erros_; }
    // The seeding routine's record of its failure: each call replaces the whole text.
    void DefineErros(const QString& erros) { erros_ = erros; }

    // Resource-link groups and the one customer's switch.
    bool VERIFICA_GRUPO_VINCULO(const QString& x) const;
    bool Videvudu_DurivuRazazOZ() const;

    // Extra-budget and national-treasury sources.
    bool Existe_Fonte_Extra() const;
    bool Obriga_fonte_extra_tce() const;
    bool Fonte_Extra_Valida(const QString& atpFonte, const QString& aFonte) const;
    QString Retorna_Fonte_Extra(const QString& atpFonte) const;
    bool Valida_Fonte_Extra(const QString& foninduso, const QString& fongrupo, const QString& foncodigo,
                            const QString& fonro, const QString& vingrupo, const QString& vincodigo,
                            const QString& tipoValidacao, QString& msgErro) const;
    bool Valida_Fonte_Orcam(const QString& foninduso, const QString& fongrupo, const QString& foncodigo,
                            const QString& fonro, const QString& vingrupo, const QString& vincodigo,
                            const QString& tipoValidacao, QString& msgErro) const;
    bool VALIDA_COMPL_FONTESTN(const QString& f) const;
    QString RETORNA_LISTA_FONTE_STN() const;
    bool VALIDA_FONTESTN(const QString& f) const;

    // Compositions, resource-link groups and application codes.
    QStringList Composicoes(const QString& uf) const;
    QString Composicao_valida_string(const QString& desdobro) const;
    bool Composicao_valida(QString& foniduso, QString& fongrupo, QString& foncodigo, QString& fonro) const;
    bool VALIDA_VINGRUPO(const QString& vingrupo) const;
    bool VALIDA_APLICACAO(const QString& vingrupo, const QString& vincodigo) const;

    // The parts of a source of funds.
    bool VALIDA_FONRO_FR(const QString& x) const;
    bool VALIDA_IDUSO_FR(const QString& x) const;
    bool VALIDA_GRUPO_FR(const QString& x) const;
    bool VALIDA_CODIGO_FR(const QString& x) const;

    // Functions and sub-functions.
    bool VALIDA_FUNCAO(const QString& x) const;
    bool VALIDA_SUBFUNCAO(const QString& x) const;
    bool VALIDA_FUNCAOSUBFUNCAO(const QString& f, const QString& s) const;

    // The combinations of the Piauí court's auxiliary tables.
    bool VALIDA_COMPL_FONTE_SAGRES_PI(const QString& fongrupo, const QString& fonro, QString& msg) const;
    bool VALIDA_VINGRUPO_SAGRES_PI(const QString& fongrupo, const QString& vingrupo, QString& msg) const;

    // The MG court's sources of an application group, and the binding of revenue codes to sources.
    QString RetornaFoniduso_SICOMMG(const QString& vingrupo) const;
    QString RetornaFongrupo_SICOMMG(const QString& vingrupo) const;
    bool utilizaVinculoReceitaFonte() const;
    QString RetornaFiltroVincReceita(const QString& codre, const QString& campoSQL, const QString& campoFonteRetorno,
                                     const FiltrosVinculo& filtros = {}) const;
    bool validaVinculoReceitaFonte(const QString& codre, const QString& fonte, const QString& campoFonteRetorno,
                                   const FiltrosVinculo& filtros = {}) const;
    // Restricts the caller's column `campoSQL` to the admitted sources; always when nothing restricts it.
    db::Condition montaFiltroVinculoReceitaFonte(const QString& campoSQL, const QString& codre,
                                                 const QString& campoFonteRetorno,
                                                 const FiltrosVinculo& filtros = {}) const;

    // The national-treasury source of 2019's table, and the OCA areas. `tp` "D" gives display texts, "V" codes.
    QString RETORNA_FONTE_STN(const QString& fonteStn) const;
    QStringList CarregaComboarea_OCA(const QString& funcao, const QString& subFuncao, const QString& tp,
                                     bool limpaCampos = false) const;
    QStringList CarregaComboSubArea_OCA(const QString& area, const QString& tp, bool limpaCampos = false) const;

    // Whether CONPLA_TCE must be loaded again.
    bool VERIFICA_SE_ATUALIZA_PLANO() const;

    // The error lists. The first also moves carried extra-budget commitments to their budget line, until that has
    // once succeeded; the second first fills the source attributes that extra-budget sheets lack.
    QStringList VERIFICACOES_COM_ERRO() const;
    QStringList VERIFICACOES_DESCON_DETALHE() const;

private:
    // The state, exercise and conditions that choose the rows of the rule table.
    Cliente ParaAsRegras() const;

    TDM& dm_;
    QString empresa_;
    bool utilizaPlanoPadrao_;
    QString mexer_;
    QString uf_;
    QString cgc_;
    QString corrExtra_;
    QString pcasp_;
    QString erros_;
    mutable std::optional<QStringList> fontesStn_; // FONTE_STN's codes, loaded by the first look-up
};

} // namespace verification
