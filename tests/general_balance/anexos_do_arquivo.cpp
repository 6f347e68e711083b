#include "tests/general_balance/anexos_do_arquivo.h"

#include "general_balance/dados.h"
#include "general_balance/motor.h"
#include "platform/values/number_text.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace general_balance {

Corrida Executa(TDM& dm, Progress& progress, std::optional<QString> entidade,
                std::initializer_list<const char*> numeros) {
    std::vector<DefinicaoDoAnexo> tabela;
    for (const char* numero : numeros)
        tabela.push_back(*AnexoPorNumero(Anexos(), QString::fromLatin1(numero)));
    MotorDoBalanco motor(dm, tabela);
    motor.chaves = *ChavesDaEntidade(dm, entidade);
    motor.CarregarAnexos();
    PainelGravado painel;
    Corrida corrida;
    corrida.gerou = motor.GerarXML(painel, progress);
    if (corrida.gerou)
        corrida.xml = motor.GerarXMLBG(painel, progress);
    corrida.relatorio = motor.memoValidacoes;
    return corrida;
}

std::map<int, Linhas> LeValoresDosAnexos(const QByteArray& xml) {
    std::map<int, Linhas> anexos;
    QXmlStreamReader leitor(xml);
    int anexo = 0;
    int linha = 0;
    int profundidade = 0;
    while (!leitor.atEnd()) {
        leitor.readNext();
        if (leitor.isStartElement()) {
            ++profundidade;
            const auto nome = leitor.name();
            if (profundidade == 3 && nome == u"numero") {
                anexo = leitor.readElementText().toInt();
                --profundidade;
            } else if (profundidade == 5 && nome == u"numero") {
                linha = leitor.readElementText().toInt();
                anexos[anexo][linha];
                --profundidade;
            } else if (profundidade == 5 && nome == u"coluna") {
                anexos[anexo][linha].push_back(
                    ParseMoney(leitor.readElementText(), kPointDecimal).value_or(Currency()));
                --profundidade;
            }
        } else if (leitor.isEndElement()) {
            --profundidade;
        }
    }
    EXPECT_FALSE(leitor.hasError()) << leitor.errorString().toStdString();
    return anexos;
}

} // namespace general_balance
