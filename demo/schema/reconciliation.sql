-- Items of the bank reconciliation still pending at a day, by account: 1 bank credits not booked, 2 bank debits
-- not booked, 3 booked debits not in the bank, 4 booked credits not in the bank (0 and 5 are the suite's own).
CREATE TABLE CONCILIACAO_PENDENTE (
    CONTA VARCHAR(12) NOT NULL,
    GRUPO INTEGER NOT NULL,
    DATA  DATE NOT NULL,
    CREDI NUMERIC(15,2) DEFAULT 0 NOT NULL,
    DEBIT NUMERIC(15,2) DEFAULT 0 NOT NULL
);
