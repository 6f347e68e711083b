-- The bank reconciliation at a day: the items pending then, and for every bank account a group 5 row whose
-- SALDOBANCO is its reconciled bank balance, the books' balance with the pending items.

SET TERM ^ ;

CREATE PROCEDURE CONCILIA (DIA DATE)
RETURNS (CONTA VARCHAR(12), GRUPO INTEGER, CREDI NUMERIC(15,2), DEBIT NUMERIC(15,2), SALDOBANCO NUMERIC(15,2)) AS
BEGIN
    FOR SELECT P.CONTA, P.GRUPO, P.CREDI, P.DEBIT, 0
        FROM CONCILIACAO_PENDENTE P
        WHERE P.DATA <= :DIA AND P.GRUPO BETWEEN 0 AND 4
        INTO CONTA, GRUPO, CREDI, DEBIT, SALDOBANCO
    DO
        SUSPEND;
    FOR SELECT C.CONTA, 5, 0, 0,
               COALESCE((SELECT SUM(O.CREDI - O.DEBIT) FROM ORDCAI O WHERE O.CONTA = C.CONTA AND O.DTLAN <= :DIA), 0)
               + COALESCE((SELECT SUM(CASE P.GRUPO WHEN 1 THEN -P.CREDI WHEN 2 THEN P.DEBIT
                                                   WHEN 3 THEN -P.DEBIT WHEN 4 THEN P.CREDI ELSE 0 END)
                           FROM CONCILIACAO_PENDENTE P WHERE P.CONTA = C.CONTA AND P.DATA <= :DIA), 0)
        FROM DESCON C
        INTO CONTA, GRUPO, CREDI, DEBIT, SALDOBANCO
    DO
        SUSPEND;
END^

SET TERM ; ^
