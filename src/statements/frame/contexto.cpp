#include "statements/frame/contexto.h"

#include "core/util/text.h"
#include "platform/base/error.h"

namespace statements {
namespace {

struct Avisos {
    const char* semGrupo;
    const char* grupoVazio;
};

constexpr Avisos kUsuais{
    "Nenhum grupo foi selecionado. O relatório será calculado consolidado. Entre no módulo contas, cadastros "
    "auxiliares, grupo de entidades e crie um grupo com as entidades que desejar.",
    "Nenhuma empresa foi encontrada nesse grupo.\n"
    "Entre no módulo contas, cadastros auxiliares, grupo de entidades e crie um grupo com as entidades que desejar. \n"
    "Por exemplo: Um grupo com o nome administração direta, e insira nesse grupo somente as entidades pertencentes a "
    "administração direta."};

constexpr Avisos kDoBalancoOrcamentario{
    "Nenhum grupo foi selecionado. O relatório será calculado consolidado. Entre no módulo contas, cadastros "
    "auxiliares, Grupo de entidades e crie um grupo com as entidades que desejar.",
    "Nenhuma empresa foi encontrada nesse grupo. Entre no módulo contas, cadastros auxiliares, grupo de entidades e "
    "crie um grupo com as entidades que desejar. \n"
    "Por exemplo: Um grupo com o nome [Administração direta], e insira nesse grupo somente as entidades pertencentes a "
    "Administração direta."};

int LeCodigo(const QString& texto) {
    bool valido = false;
    const int codigo = texto.trimmed().toInt(&valido);
    if (!valido)
        throw Error(QString("\"%1\" não é um código válido de entidade ou de grupo.").arg(texto));
    return codigo;
}

Entidades EntidadesDe(TDM& dm, const Parametros& parametros, const Avisos& avisos) {
    if (parametros.tipoBalanco != TipoBalanco::Grupo)
        return EmBranco(parametros.empresa) ? Entidades::Todas() : Entidades::Uma(LeCodigo(parametros.empresa));

    const bool semGrupo = EmBranco(parametros.grupo);
    if (!semGrupo) {
        Entidades grupo = Entidades::Grupo(dm.Conexao(), LeCodigo(parametros.grupo));
        if (!grupo.Membros().empty())
            return grupo;
    }
    dm.Mensagem(semGrupo ? avisos.semGrupo : avisos.grupoVazio, MessageKind::Information);
    return Entidades::Todas();
}

} // namespace

Contexto MontaContexto(const Ambiente& ambiente, const Parametros& parametros, AvisosDeGrupo avisos) {
    const QDate primeiro(ambiente.exercicio, 1, 1);
    return {ambiente,
            EntidadesDe(ambiente.dm, parametros, avisos == AvisosDeGrupo::Usuais ? kUsuais : kDoBalancoOrcamentario),
            {primeiro, parametros.data.isValid() ? parametros.data : primeiro},
            parametros.excluiIntra};
}

} // namespace statements
