// What the tests of the typed annexes share: the annual file read back by a standard parser, and a fixture that opens
// an annex on the screen's typing page, types into it, validates and writes it through the engine.
#pragma once

#include "core/document_store.h"
#include "general_balance/anexos/familia.h"
#include "general_balance/dados.h"
#include "general_balance/execucao.h"
#include "general_balance/motor.h"
#include "general_balance/tela/digitacao_do_anexo.h"
#include "tests/support/suite.h"

#include <map>

namespace general_balance {

// An annex as a standard parser reads it back from the annual file: its groups, and each line's number and cells.
struct Lido {
    struct Linha {
        QString numero;
        QStringList celulas; // "descricao=..." or "coluna=..."
    };
    struct Grupo {
        QString numero;
        QString descricao;
        std::vector<Linha> linhas;
    };
    std::vector<Grupo> grupos;
    QString nota;

    // The cells of a line by its number, anywhere in the annex.
    QStringList Celulas(const QString& numero) const {
        for (const Grupo& grupo : grupos)
            for (const Linha& linha : grupo.linhas)
                if (linha.numero == numero)
                    return linha.celulas;
        return {};
    }
};

// The annexes of an annual file by number, as a standard parser reads them; a parse error fails the test.
std::map<QString, Lido> LeAnexos(const QByteArray& xml);

// The FUNDEB entity's balance unless told otherwise.
class AnexosDigitados : public test::SmallBooksTest {
protected:
    AnexosDigitados() { messages.AnswerEveryQuestion(true); }

    static constexpr auto kFundeb = "0005";

    const ChavesDoBalanco& Chaves(const std::optional<QString>& entidade) {
        chaves_ = *ChavesDaEntidade(Dm(), entidade);
        return chaves_;
    }

    Execucao& Balanco(const std::optional<QString>& entidade) {
        execucao_.emplace(Dm(), progress, Chaves(entidade), memo_);
        return *execucao_;
    }

    // The annex opened on the screen's typing page, for the entity; `novo` first deletes what the books hold of it.
    tela::DigitacaoDoAnexo& Abre(const char* numero, bool novo = false,
                                 const std::optional<QString>& entidade = kFundeb) {
        if (novo)
            for (const QString& nome :
                 NomesDosDocumentos(*AnexoPorNumero(Anexos(), QString(numero)), entidade.value_or("0000")))
                XML_DB_DELETE(Dm().Conexao(), nome);
        digitacao_.emplace(Dm(), Chaves(entidade));
        EXPECT_TRUE(digitacao_->Abre(*tela::TelaPorNumero(tela::Telas(), QString(numero)),
                                     *AnexoPorNumero(Anexos(), QString(numero))));
        return *digitacao_;
    }

    // The engine over the annexes listed alone, with the keys that the screen sets for the entity.
    MotorDoBalanco& Motor(std::initializer_list<const char*> numeros, const std::optional<QString>& entidade) {
        motor_.reset();
        tabela_.clear();
        for (const char* numero : numeros)
            tabela_.push_back(*AnexoPorNumero(Anexos(), QString(numero)));
        motor_.emplace(Dm(), tabela_);
        motor_->chaves = *ChavesDaEntidade(Dm(), entidade);
        motor_->CarregarAnexos();
        return *motor_;
    }

    // The run's validation of the annexes listed, for the entity: the documents found invalid and the report.
    std::pair<QStringList, QStringList> Validacao(std::initializer_list<const char*> numeros,
                                                  const std::optional<QString>& entidade = kFundeb) {
        MotorDoBalanco& motor = Motor(numeros, entidade);
        PainelGravado painel;
        motor.ValidarDadosXML(painel, progress);
        return {motor.xmlInvalido, motor.memoValidacoes};
    }

    // Types a value into the line of that number of a group's set.
    void Digita(int grupo, int numero, const QString& campo, const Value& valor, const char* campoDoNumero = "NUMERO") {
        TableModel& conjunto = digitacao_->Conjuntos().Conjunto(grupo);
        const std::optional<int> linha = conjunto.Rows().Locate({{campoDoNumero, numero}});
        ASSERT_TRUE(linha) << numero;
        conjunto.Set(*linha, campo, valor);
    }

    // The annual file of the annexes listed, as the engine writes it for the entity.
    std::optional<QByteArray> Anual(std::initializer_list<const char*> numeros,
                                    const std::optional<QString>& entidade = kFundeb) {
        PainelGravado painel;
        return Motor(numeros, entidade).GerarXMLBG(painel, progress);
    }

    Table Guardado(const QString& nome) { return LOAD_XML_DB(Dm().Conexao(), nome).value_or(Table()); }

    QStringList memo_;
    std::optional<tela::DigitacaoDoAnexo> digitacao_;

private:
    ChavesDoBalanco chaves_;
    std::optional<Execucao> execucao_;
    std::vector<DefinicaoDoAnexo> tabela_;
    std::optional<MotorDoBalanco> motor_;
};

// The line numbers of each group's set, group 1 first.
std::vector<QList<int>> Numeros(tela::DigitacaoDoAnexo& digitacao, int grupos);
// primeiro, primeiro + 1, ..., ultimo.
QList<int> DeAte(int primeiro, int ultimo);

} // namespace general_balance
