#include "general_balance/dados.h"

#include "core/configuration.h"
#include "core/dm.h"
#include "core/print/signatures.h"
#include "core/util/text.h"
#include "general_balance/nomes_da_entidade.h"
#include "general_balance/tabela.h"
#include "platform/db/connection.h"
#include "platform/files/ini_file.h"

namespace general_balance {

std::optional<DadosDaEmpresa> GetDadosEmpresa(TDM& dm, const QString& empresa) {
    // Digits only: "0/1" is no entity, rather than entity 1.
    const QString codigo = empresa.trimmed();
    if (codigo.isEmpty() || SoNumeros(codigo) != codigo)
        return std::nullopt;
    const auto dados = dm.Conexao().Load(
        db::Sql("SELECT NOME, TIPO, TIPO_TCE2, CODLO_TCE, CGC FROM TABEMPRESA WHERE EMPRESA = :empresa",
                {{"empresa", codigo.toLongLong()}}),
        [](const db::Row& row) {
            return DadosDaEmpresa{row.Text("NOME"), row.Text("TIPO_TCE2"), row.Text("CODLO_TCE"),
                                  row.OptionalInt("TIPO").value_or(0), row.Text("CGC")};
        });
    if (dados.empty())
        return std::nullopt;
    return dados.front();
}

int GetMandato(TDM& dm) {
    const Value ano = dm.Conexao().Scalar(
        db::Sql("SELECT CAST(ANOFIM AS INTEGER) - 1 FROM PPA_CADASTRO WHERE MODULO = 'PPA' ORDER BY ANOFIM DESC"));
    return ano.IsNull() ? 0 : ano.Int();
}

int GetDadosTipoEmpresaBase(TDM& dm) {
    const Value tipo = dm.Conexao().Scalar(
        db::Sql("SELECT TABEMPRESA.TIPO FROM CADCLI INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = CADCLI.EMPRESA"));
    return tipo.IsNull() ? 0 : tipo.Int();
}

QString LeAmparoLegal(TDM& dm) {
    const IniFile parametros(dm.Config().Arquivo(Pasta::Documentos, "parSTN.ini"));
    return parametros.Text("BGMS", "AmparoLegal");
}

std::optional<ChavesDoBalanco> ChavesDaEntidade(TDM& dm, const std::optional<QString>& empresa) {
    ChavesDoBalanco chaves;
    const DadosCliente& cliente = dm.Cliente();
    chaves.exercicio = dm.Exercicio();
    chaves.entidadePadraoNome = cliente.nome;
    chaves.cnpjPrefeitura = LimpaNumero(cliente.cnpj);
    chaves.ultimoAnoMandato = GetMandato(dm);
    chaves.anexo26AmparoLegal = LeAmparoLegal(dm);
    if (!empresa) {
        chaves.tipoBalanco = TipoBalanco::Consolidado;
        chaves.entidadePadrao = "0000";
        chaves.tipoAnexo = "00";
        chaves.descTipoBalanco = "CONSOLIDADO";
        chaves.nomeArquivoBGXML = "BG_TCE_BALANCETE-CONSOLIDADO_0000.xml";
    } else {
        const std::optional<DadosDaEmpresa> dados = GetDadosEmpresa(dm, *empresa);
        if (!dados) {
            dm.Mensagem("Empresa informada " + *empresa + ", não existe", MessageKind::Warning);
            return std::nullopt;
        }
        chaves.tipoBalanco = TipoBalanco::Isolado;
        chaves.entidadePadrao = CodigoDaEntidade(*empresa);
        chaves.tipoAnexo = dados->tipoTce2.trimmed();
        chaves.entidadeSemMovimento = chaves.tipoAnexo == u"13";
        chaves.tipoZUVAEntidadeGeracao = chaves.tipoAnexo.toInt();
        chaves.tipoEmpresa = dados->tipo;
        chaves.unidadeGestora = dados->codloTce;
        chaves.unidadeGestoraNome = dados->nome;
        chaves.unidadeGestoraCNPJ = dados->cgc;
        chaves.descTipoBalanco = "ISOLADO:" + dados->nome;
        chaves.nomeArquivoBGXML = "BG_TCE_BALANCETE-ISOLADO_" + chaves.entidadePadrao + ".xml";
        QStringList documentos;
        for (const DefinicaoDoAnexo& anexo : Anexos()) {
            documentos << NomesDosDocumentos(anexo, chaves.entidadePadrao);
            // Stage 1 also reads a group annex's one document that an earlier program left.
            if (anexo.grupos > 0)
                documentos << NomeSimples(anexo, chaves.entidadePadrao);
        }
        AdotaNomesAnteriores(dm.Conexao(), documentos);
    }
    if (const std::optional<Assinaturas> assinaturas = LeAssinaturas(dm, chaves.Entidade()))
        chaves.assinaturas = *assinaturas;
    return chaves;
}

} // namespace general_balance
