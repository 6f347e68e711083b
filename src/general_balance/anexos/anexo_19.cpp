// Annex 19: annex 07 of the closed year, consolidated. Its lines are that year's stored document, written again
// under number 19; the stored document keeps annex number 38, on which the suite's other programs rely.
#include "general_balance/anexos/anexo_19.h"

#include "core/configuration.h"
#include "core/document_store.h"
#include "core/util/text.h"
#include "general_balance/anexos/anexo_07.h"
#include "general_balance/anexos/comparativo_da_receita.h"
#include "general_balance/anexos/familia.h"
#include "general_balance/anexos/impressao.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"
#include "general_balance/nomes_da_entidade.h"
#include "platform/base/error.h"

#include <QFileInfo>

namespace general_balance {
namespace {

constexpr int kNumeroGuardado = 38;

const DescritorDoAnexo& Descritor() {
    static const DescritorDoAnexo anexo19 = [] {
        DescritorDoAnexo descritor = DescritorDoAnexo07();
        descritor.numero = "19";
        descritor.numeroXml = 19;
        return descritor;
    }();
    return anexo19;
}

NamedValues CabecalhoGuardado(int entidade) {
    return {{"ENTIDADE", entidade},
            {"ANEXO_NUMERO", kNumeroGuardado},
            {"ANEXO_DESCRICAO", QString("Anexo %1 - BG").arg(kNumeroGuardado)},
            {"ANEXO_TIPO", 3},
            {"GRUPO_NUMERO", 1},
            {"GRUPO_DESCRICAO", "Grupo 1"}};
}

QString DocumentoDoAnoAnterior(int exercicio, const QString& entidade) {
    return exercicio == 2019 ? QString("BG_ANEXO_10.XML") : "BG_XML_07_" + entidade + ".XML";
}

std::optional<lrf::Anexo> BG_XML_19(Execucao& execucao, const Documentos& documentos) {
    return EscreveDocumento(Descritor(), documentos.Primeiro(), execucao.chaves.Entidade(), documentos.nota);
}

} // namespace

Table Cria_Tabela_XML19() {
    return DocumentoVazio(Descritor());
}

bool DigitarXML19(Execucao& execucao, const QString& arquivo) {
    try {
        db::Connection* anterior = execucao.dm.ConexaoAnt();
        if (!anterior)
            return true;
        const std::optional<Table> fechado = CarregaDocumento(
            *anterior, DocumentoDoAnoAnterior(execucao.chaves.exercicio, execucao.chaves.entidadePadrao));
        if (!fechado)
            return true;
        Table documento = Cria_Tabela_XML19();
        const NamedValues cabecalho = CabecalhoGuardado(execucao.chaves.Entidade());
        for (const Row& linha : *fechado) {
            Row& copia = documento.Append();
            for (const Field& campo : documento.Fields())
                if (fechado->Fields().Find(campo.name))
                    copia.Set(campo.name, linha[campo.name]);
            copia.Set(cabecalho);
        }
        documento.Sort({"LINHA_NUMERO"});
        execucao.GravaAnexo(documento, arquivo);
        return true;
    } catch (const Error& erro) {
        return execucao.Falha("DigitarXML19", erro);
    }
}

RespostaDaDigitacao DigitarXML19(Execucao& execucao, ConjuntosDeDigitacao& conjuntos, const QString& arquivo) {
    try {
        std::optional<Table> guardado = execucao.AbreAnexo(arquivo);
        conjuntos.Abre(1, guardado ? std::move(*guardado) : Cria_Tabela_XML19());
        return {true, {}};
    } catch (const Error& erro) {
        return {false, "Ocorreu um problema no procedimento DigitarXML19.\n" + erro.Message()};
    }
}

void Conteudo_Anexo38(Execucao& execucao, ConjuntosDeDigitacao& conjuntos, const QString& /*arquivo*/) {
    if (!conjuntos.Conjunto(1).Rows().IsEmpty())
        return;
    const QString caminho = execucao.dm.Config().Arquivo(Pasta::Tabelas, kModeloDoAnexo07);
    if (!QFileInfo::exists(caminho))
        return;
    const int entidade = execucao.chaves.Entidade();
    const NamedValues cabecalho = CabecalhoGuardado(entidade);
    try {
        const ConjuntosDeDigitacao::ForaDaRotina foraDaRotina(conjuntos);
        for (const Row& linha : LinhasDoModeloDoAnexo07(caminho, entidade)) {
            NamedValues valores = cabecalho;
            for (const CampoDoAnexo& campo : kCamposDeQuatroValores)
                valores.push_back({campo.nome, linha[campo.nome]});
            conjuntos.NovaLinha(1, valores);
        }
    } catch (const Error& erro) {
        execucao.Falha("Conteudo_Anexo38", erro);
    }
}

void Incluir_Anexo38(Table& documento, int entidade, int linha, const QString& categoria, const QString& descricao,
                     const std::array<Currency, 4>& valores) {
    NamedValues campos = CabecalhoGuardado(entidade);
    campos.insert(campos.end(), {{"LINHA_CATEGORIA", categoria},
                                 {"LINHA_DESCRICAO", RemoveAcentos(descricao)},
                                 {"LINHA_VALOR1", valores[0]},
                                 {"LINHA_VALOR2", valores[1]},
                                 {"LINHA_VALOR3", valores[2]},
                                 {"LINHA_VALOR4", valores[3]}});
    IncluiLinha(documento, {{"LINHA_NUMERO", linha}}, campos);
}

void ImprimirXML19(Execucao& execucao) {
    try {
        Table guardadas = Cria_Tabela_XML19();
        CopiaDocumento(execucao, NomeSimples(*AnexoPorNumero(Anexos(), u"19"), execucao.chaves.entidadePadrao),
                       guardadas, {"LINHA_NUMERO"});
        Anexo10 anexo;
        for (const Row& linha : guardadas) {
            const LinhaDoAnexo10 lida{.codigo = linha.Text("LINHA_CATEGORIA"),
                                      .nome = linha.Text("LINHA_DESCRICAO"),
                                      .orcada = linha.Money("LINHA_VALOR1"),
                                      .arrecadada = linha.Money("LINHA_VALOR2"),
                                      .difMais = linha.Money("LINHA_VALOR3"),
                                      .difMenos = linha.Money("LINHA_VALOR4")};
            // The total line is the print's totals.
            if (lida.codigo == u"TOTALGERAL") {
                anexo.soma1 = lida.orcada;
                anexo.soma2 = lida.arrecadada;
                anexo.soma3 = lida.difMais;
                anexo.soma4 = lida.difMenos;
            } else {
                anexo.linhas.push_back(lida);
            }
        }
        ImprimeComparativo(execucao, anexo);
    } catch (const Error& erro) {
        execucao.Falha("imprimir XML19", erro);
    }
}

const Ganchos kGanchosAnexo19{.preenche = DigitarXML19, .escreve = BG_XML_19};

} // namespace general_balance
