<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>InputRules</name>
    <message>
        <source>Warning</source>
        <comment>duplicate input function</comment>
        <translation>错误</translation>
    </message>
    <message>
        <source>Digital input %1 is alrealy configured！</source>
        <translation>输入口 %1 已经配置！</translation>
    </message>
</context>
</TS>
