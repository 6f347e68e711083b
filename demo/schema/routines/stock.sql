-- Stock balances.

SET TERM ^ ;

-- Opening, incoming, outgoing and closing quantity of each product that the entity deals in.
-- A requisition that is both entry and issue is direct consumption and counts on both sides.
CREATE PROCEDURE BALANCETE_COMPRAS (ENTIDADE INTEGER, INICIO DATE, FIM DATE, MASCARA VARCHAR(11))
RETURNS (
    PRODUTO VARCHAR(11),
    SALDO_ANTERIOR DOUBLE PRECISION, ENTRADA DOUBLE PRECISION, SAIDA DOUBLE PRECISION,
    SALDO_ATUAL DOUBLE PRECISION
) AS
BEGIN
    FOR SELECT CADPRO,
               SUM(IIF(DIA < :INICIO, ENTROU - SAIU, 0)),
               SUM(IIF(DIA BETWEEN :INICIO AND :FIM, ENTROU, 0)),
               SUM(IIF(DIA BETWEEN :INICIO AND :FIM, SAIU, 0))
        FROM (SELECT I.CADPRO, R.DTPAG AS DIA,
                     IIF(R.ENTR = 'S', COALESCE(I.QUAN2, 0), 0) AS ENTROU,
                     IIF(R.SAID = 'S', COALESCE(I.QUAN2, 0), 0) AS SAIU
              FROM ICADREQ I
              JOIN REQUI R ON R.ID_REQUI = I.ID_REQUI
              WHERE I.EMPRESA = :ENTIDADE AND I.CADPRO LIKE :MASCARA)
        GROUP BY CADPRO
        INTO PRODUTO, SALDO_ANTERIOR, ENTRADA, SAIDA
    DO BEGIN
        SALDO_ATUAL = SALDO_ANTERIOR + ENTRADA - SAIDA;
        SUSPEND;
    END
END^

SET TERM ; ^
